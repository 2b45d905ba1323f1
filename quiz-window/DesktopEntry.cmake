# Writes the desktop entry at install time, when the prefix the launcher ends
# up in is known. Run by the install code with KTW52_APP_ID, KTW52_BINDIR
# (relative to the prefix or absolute), KTW52_ENTRY_IN and KTW52_ENTRY_OUT set;
# with KTW52_BINDIR alone, it only checks that the entry can name the launcher.
# SPDX-License-Identifier: MIT

# ktw52_desktop_exec_argument(OUT VALUE): VALUE as one argument of an entry's
# Exec, written as the key file holds it. A desktop splits Exec at blanks and
# reads a few characters as a shell would, so a value holding any of them is
# put in double quotes, in which ", `, $ and \ take a backslash; a % would
# start a field code and is doubled. Exec is then a string value of the key
# file, whose own escapes take a backslash each again (a quoted \ ends up as
# four) and hold a line end or tab as \n or \t, as a raw one would end the line.
function(ktw52_desktop_exec_argument out value)
  set(argument "${value}")
  # The characters a desktop reads as a shell would, and the blanks.
  if(argument MATCHES "[ \t\n\"'\\><~|&;$*?#()`]")
    string(REPLACE "\\" "\\\\" argument "${argument}")
    foreach(escaped "\"" "`" "$")
      string(REPLACE "${escaped}" "\\${escaped}" argument "${argument}")
    endforeach()
    set(argument "\"${argument}\"")
  endif()
  string(REPLACE "%" "%%" argument "${argument}")
  string(REPLACE "\\" "\\\\" argument "${argument}")
  string(REPLACE "\n" "\\n" argument "${argument}")
  string(REPLACE "\t" "\\t" argument "${argument}")
  string(REPLACE "\r" "\\r" argument "${argument}")
  set(${out} "${argument}" PARENT_SCOPE)
endfunction()

# ktw52_desktop_exec_check(PATH): stops the install with a clear message when
# PATH is one the entry's Exec cannot hold: a key file is UTF-8, and a string
# value holds no control character but the line end, tab and carriage return
# that the escapes above write. The path is checked byte by byte on its hex
# form, as CMake's expressions match bytes, not characters.
function(ktw52_desktop_exec_check path)
  set(tail "[89ab][0-9a-f]")
  set(character "0[9ad]|[2-6][0-9a-f]|7[0-9a-e]|c[2-9a-f]${tail}|d[0-9a-f]${tail}")
  string(APPEND character "|e0[ab][0-9a-f]${tail}|e[1-9a-cef]${tail}${tail}|ed[89][0-9a-f]${tail}")
  string(APPEND character "|f0[9ab][0-9a-f]${tail}${tail}|f[1-3]${tail}${tail}${tail}|f48[0-9a-f]${tail}${tail}")
  string(HEX "${path}" hex)
  string(REGEX MATCH "^(${character})*" readable "${hex}")
  if(readable STREQUAL hex)
    return()
  endif()
  string(LENGTH "${readable}" offset)
  string(SUBSTRING "${hex}" ${offset} 2 byte)
  math(EXPR place "${offset} / 2 + 1")
  ktw52_bytes_shown(shown "${hex}")
  if(byte MATCHES "^([01][0-9a-f]|7f)$")
    set(what "the control character 0x${byte}")
  else()
    set(what "the byte 0x${byte}, which starts no UTF-8 character there")
  endif()
  message(FATAL_ERROR "Cannot install into this prefix: the desktop entry would name the launcher "
    "${shown}, whose byte ${place} is ${what}. A desktop entry holds UTF-8 text with no control "
    "character but a line end, a tab or a carriage return: choose a prefix that does.")
endfunction()

# ktw52_bytes_shown(OUT HEX): the bytes HEX as text that holds no raw control
# or byte outside printable ASCII: those are written \xNN, and a backslash \\.
function(ktw52_bytes_shown out hex)
  set(shown "")
  string(LENGTH "${hex}" length)
  math(EXPR last "${length} - 2")
  foreach(at RANGE 0 ${last} 2)
    string(SUBSTRING "${hex}" ${at} 2 byte)
    if(byte STREQUAL "5c")
      string(APPEND shown "\\\\")
    elseif(byte MATCHES "^([2-6][0-9a-f]|7[0-9a-e])$")
      math(EXPR code "0x${byte}")
      string(ASCII ${code} character)
      string(APPEND shown "${character}")
    else()
      string(APPEND shown "\\x${byte}")
    endif()
  endforeach()
  set(${out} "${shown}" PARENT_SCOPE)
endfunction()

# With KTW52_BINDIR set, the launcher's path in the prefix of this install is
# checked; the install runs this first of all, so that a prefix the entry
# cannot hold is refused before any file is installed.
if(DEFINED KTW52_BINDIR)
  set(bindir "${KTW52_BINDIR}")
  cmake_path(ABSOLUTE_PATH bindir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
  ktw52_desktop_exec_check("${bindir}/KTW52")
endif()
if(DEFINED KTW52_ENTRY_OUT)
  ktw52_desktop_exec_argument(KTW52_LAUNCHER "${bindir}/KTW52")
  configure_file("${KTW52_ENTRY_IN}" "${KTW52_ENTRY_OUT}" @ONLY)
endif()
