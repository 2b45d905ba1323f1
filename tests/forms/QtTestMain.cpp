// The main of the window tests: Qt's offscreen platform unless another one is
// asked for, the program's own application object for the whole run, so that
// the tests see the toolkit set up as the program has it, then the tests.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdlib>

#include "Application.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  testing::InitGoogleTest(&argc, argv);
  forms::TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
