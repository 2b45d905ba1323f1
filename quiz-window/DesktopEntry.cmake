# Writes the desktop entry at install time, when the prefix the launcher ends
# up in is known. Run by the install code with KTW52_APP_ID, KTW52_BINDIR
# (relative to the prefix or absolute), KTW52_ENTRY_IN and KTW52_ENTRY_OUT set.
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

if(DEFINED KTW52_ENTRY_OUT)
  set(bindir "${KTW52_BINDIR}")
  cmake_path(ABSOLUTE_PATH bindir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
  ktw52_desktop_exec_argument(KTW52_LAUNCHER "${bindir}/KTW52")
  configure_file("${KTW52_ENTRY_IN}" "${KTW52_ENTRY_OUT}" @ONLY)
endif()
