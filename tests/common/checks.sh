# Sourced by the shell tests: fail tells one failed check and counts it in
# failures, so that a test goes on to its other checks and fails at its end
# when any one did.
# shellcheck shell=bash
# SPDX-License-Identifier: MIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
