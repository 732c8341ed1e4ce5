# SPDX-License-Identifier: GPL-3.0-or-later
# Parts of the program that not every run uses (the history charts, the sound) are built as
# modules that the program loads the first time it needs them, so that start-up pays nothing
# for their libraries. src/qt/platform/optional_module.h finds them: in the build tree while the
# program runs from there, else in the install folder, relative to the program.
include(GNUInstallDirs)

set(VENDORIA_MODULE_BUILD_FOLDER modules)
set(VENDORIA_MODULE_BUILD_DIR ${CMAKE_BINARY_DIR}/${VENDORIA_MODULE_BUILD_FOLDER})
# A private folder in the multiarch library folder, as Debian keeps a program's own modules: a
# folder right under lib/ would have the package run ldconfig on install and removal.
if(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
  set(VENDORIA_MODULE_INSTALL_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/vendoria)
else()
  set(VENDORIA_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/vendoria)
endif()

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

# Tells the module finder in `target` where the modules are: relative to the program once
# installed, and by the name of their folder in a build tree, which the program finds at run
# time, so that no build folder is written into it.
function(vendoria_locate_modules target)
  file(RELATIVE_PATH relative ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
       ${CMAKE_INSTALL_PREFIX}/${VENDORIA_MODULE_INSTALL_DIR})
  set_source_files_properties(
    ${CMAKE_SOURCE_DIR}/src/qt/platform/optional_module.cpp TARGET_DIRECTORY ${target}
    PROPERTIES COMPILE_DEFINITIONS
               "VENDORIA_MODULE_BUILD_FOLDER=\"${VENDORIA_MODULE_BUILD_FOLDER}\";VENDORIA_MODULE_RELATIVE_DIR=\"${relative}\"")
endfunction()
