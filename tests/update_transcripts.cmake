# SPDX-License-Identifier: GPL-3.0-or-later
# Rewrites the expected transcript of every scenario in SCENARIOS from DRIVER, each played as
# its test plays it (run_scenario.cmake) in a folder under WORKROOT. For a deliberate change of
# the driver's output: run it, then review the diff of tests/scenarios before committing.
file(GLOB scripts ${SCENARIOS}/*.vsc)
foreach(script IN LISTS scripts)
  get_filename_component(name ${script} NAME_WE)
  execute_process(COMMAND ${CMAKE_COMMAND} -DDRIVER=${DRIVER} "-DEMULATOR=${EMULATOR}"
                          -DSCRIPT=${script} -DWORKDIR=${WORKROOT}/${name} -DUPDATE=ON
                          -P ${CMAKE_CURRENT_LIST_DIR}/run_scenario.cmake
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "scenario ${name} could not be played")
  endif()
endforeach()
list(LENGTH scripts count)
message(STATUS "Rewrote the transcripts of ${count} scenarios; see git diff tests/scenarios")
