# SPDX-License-Identifier: GPL-3.0-or-later
# Parts of the program that not every run uses (the history charts, the sound) are built as
# modules that the program loads the first time it needs them, so that start-up pays nothing
# for their libraries. src/qt/platform/optional_module.h finds them: in the build tree while the
# program runs from there, else in the install folder, relative to the program.
include(GNUInstallDirs)

set(VENDORIA_MODULE_BUILD_DIR ${CMAKE_BINARY_DIR}/modules)
set(VENDORIA_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/vendoria)

# vendoria_add_module(NAME SOURCES ... [LIBRARIES ...] [NO_INSTALL]) builds vendoria-NAME.so.
function(vendoria_add_module name)
  cmake_parse_arguments(arg "NO_INSTALL" "" "SOURCES;LIBRARIES" ${ARGN})
  add_library(vendoria-${name} MODULE ${arg_SOURCES})
  target_link_libraries(vendoria-${name} PRIVATE ${arg_LIBRARIES})
  set_target_properties(vendoria-${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY
                                                    ${VENDORIA_MODULE_BUILD_DIR})
  if(NOT arg_NO_INSTALL)
    install(TARGETS vendoria-${name} LIBRARY DESTINATION ${VENDORIA_MODULE_INSTALL_DIR})
  endif()
endfunction()

# Tells the module finder in `target` where the modules are.
function(vendoria_locate_modules target)
  file(RELATIVE_PATH relative ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
       ${CMAKE_INSTALL_PREFIX}/${VENDORIA_MODULE_INSTALL_DIR})
  target_compile_definitions(
    ${target}
    PRIVATE VENDORIA_BUILD_DIR="${CMAKE_BINARY_DIR}"
            VENDORIA_MODULE_BUILD_DIR="${VENDORIA_MODULE_BUILD_DIR}"
            VENDORIA_MODULE_RELATIVE_DIR="${relative}")
endfunction()
