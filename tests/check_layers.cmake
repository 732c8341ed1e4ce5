# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the configure step's layer checks (cmake/Sources.cmake) on a source tree:
#   cmake -DSOURCES=cmake/Sources.cmake -DTREE=FOLDER -P check_layers.cmake
# With -DFILE=src/PATH -DINCLUDE=HEADER, the tree is a scratch one holding only that file, which
# includes that header; the run fails exactly when the checks refuse it.
if(DEFINED FILE)
  file(REMOVE_RECURSE ${TREE})
  file(WRITE ${TREE}/${FILE} "#include \"${INCLUDE}\"\n")
endif()
set(CMAKE_SOURCE_DIR ${TREE})
include(${SOURCES})
vendoria_check_core_layers()
vendoria_check_qt_layers()
vendoria_check_web_layers()
