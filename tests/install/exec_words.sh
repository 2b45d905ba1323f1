# The words of a desktop entry's Exec as a desktop reads them, for the tests
# that start an installed entry; sourced by bash.
# shellcheck shell=bash
# SPDX-License-Identifier: MIT

# exec_words EXEC: the words of an entry's Exec value, as a desktop reads
# them, into the array words: the key file's escapes undone, the value split
# at spaces outside double quotes, the quotes taken off and the backslash
# before a ", `, $ or \ in them, %% made %. A value a desktop would refuse (a
# reserved character outside quotes, an unknown escape, a field code, an
# open quote) gives 1.
exec_words() {
  local LC_ALL=C value=$1 text='' word='' c i in_word=false quoted=false
  for ((i = 0; i < ${#value}; i++)); do
    c=${value:i:1}
    if [ "$c" = '\' ]; then
      i=$((i + 1))
      case ${value:i:1} in
      s) c=' ' ;;
      n) c=$'\n' ;;
      t) c=$'\t' ;;
      r) c=$'\r' ;;
      '\') c='\' ;;
      *) return 1 ;;
      esac
    fi
    text+=$c
  done
  words=()
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    if [ "$c" = % ]; then
      i=$((i + 1))
      [ "${text:i:1}" = % ] || return 1
    elif "$quoted"; then
      case $c in
      '"') quoted=false c='' ;;
      '\')
        i=$((i + 1))
        c=${text:i:1}
        case $c in '"' | '`' | '$' | '\') ;; *) return 1 ;; esac
        ;;
      esac
    else
      case $c in
      ' ')
        if "$in_word"; then words+=("$word"); fi
        word='' in_word=false
        continue
        ;;
      '"') quoted=true c='' ;;
      [$'\t\n'\'\\\>\<~\|\&\;\$\*\?\#\(\)\`]) return 1 ;;
      esac
    fi
    word+=$c
    in_word=true
  done
  ! "$quoted" || return 1
  if "$in_word"; then words+=("$word"); fi
}

# entry_value ENTRY GROUP KEY: the value of KEY in the group [GROUP] of the
# desktop entry ENTRY, as the file holds it (escapes and all): the main
# group's Exec and an action's are different keys.
entry_value() {
  awk -v group="[$2]" -v key="$3" '
    /^\[/ { in_group = ($0 == group); next }
    in_group && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$1"
}
