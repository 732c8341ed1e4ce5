# SPDX-License-Identifier: GPL-3.0-or-later
# Plays SCRIPT with DRIVER in a fresh WORKDIR and compares the transcript with the file beside
# the script named like it with the ending .expected. Files named NAME.Lemons.dat beside the
# script are copied into WORKDIR as Lemons.dat first, and NAME.Periodo.txt as Periodo.txt (a
# period kept by an earlier run); after the run, a NAME.Lemons.hex beside
# the script must equal the hex dump of the Lemons.dat left behind.
# With UPDATE set, the run rewrites NAME.expected (and an existing NAME.Lemons.hex) instead.
# EMULATOR, when set, is the program that runs DRIVER (node for the WebAssembly build).
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
if(EXISTS ${dir}/${name}.Lemons.dat)
  file(COPY_FILE ${dir}/${name}.Lemons.dat ${WORKDIR}/Lemons.dat)
endif()
if(EXISTS ${dir}/${name}.Periodo.txt)
  file(COPY_FILE ${dir}/${name}.Periodo.txt ${WORKDIR}/Periodo.txt)
endif()
execute_process(COMMAND ${EMULATOR} ${DRIVER} ${SCRIPT} WORKING_DIRECTORY ${WORKDIR}
                OUTPUT_VARIABLE transcript RESULT_VARIABLE status)
file(WRITE ${WORKDIR}/transcript.txt "${transcript}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vendoria-script exited with ${status}")
endif()
if(UPDATE)
  file(WRITE ${dir}/${name}.expected "${transcript}")
  if(EXISTS ${dir}/${name}.Lemons.hex)
    file(READ ${WORKDIR}/Lemons.dat bytes HEX)
    file(WRITE ${dir}/${name}.Lemons.hex "${bytes}")
  endif()
  return()
endif()
file(READ ${dir}/${name}.expected expected)
if(NOT transcript STREQUAL expected)
  execute_process(COMMAND diff -u ${dir}/${name}.expected ${WORKDIR}/transcript.txt)
  message(FATAL_ERROR "transcript differs from ${name}.expected")
endif()
if(EXISTS ${dir}/${name}.Lemons.hex)
  file(READ ${WORKDIR}/Lemons.dat bytes HEX)
  file(READ ${dir}/${name}.Lemons.hex wanted)
  string(STRIP "${wanted}" wanted)
  if(NOT bytes STREQUAL wanted)
    message(FATAL_ERROR "Lemons.dat differs:\n got ${bytes}\nwant ${wanted}")
  endif()
endif()
