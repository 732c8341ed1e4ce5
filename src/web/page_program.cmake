# SPDX-License-Identifier: GPL-3.0-or-later
# One build of the page's program, written to the site as OUTPUT.js and OUTPUT.wasm:
#   vendoria_page_program(TARGET OUTPUT SOURCES ... [LIBRARIES ...] COMPILE ... LINK ...)
# COMPILE and LINK replace the folder's own options, which name an exception model of their own.
function(vendoria_page_program target output)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;LIBRARIES;COMPILE;LINK")
  add_executable(${target} ${arg_SOURCES})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  vendoria_header_libraries(${target})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
  set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS ${arg_COMPILE})
  set_property(TARGET ${target} PROPERTY LINK_OPTIONS ${arg_LINK})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${output} RUNTIME_OUTPUT_DIRECTORY
                                                                  ${VENDORIA_SITE_DIR})
endfunction()
