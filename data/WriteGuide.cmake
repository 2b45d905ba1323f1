# Writes the player's guide: runs TOOL guide TEMPLATE and puts what it prints
# in OUTPUT, which is replaced only when the run succeeds, so a failed run
# leaves no guide that the next build would take for up to date.
# SPDX-License-Identifier: MIT
#
# cmake -DTOOL=ktw52-data -DTEMPLATE=ReadMe.txt.in -DOUTPUT=ReadMe.txt -P WriteGuide.cmake
set(partial ${OUTPUT}.partial)
execute_process(COMMAND ${TOOL} guide ${TEMPLATE} OUTPUT_FILE ${partial} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${partial} ${OUTPUT})
  message(FATAL_ERROR "ktw52-data guide ${TEMPLATE} failed (${status}); ${OUTPUT} not written")
endif()
file(RENAME ${partial} ${OUTPUT})
