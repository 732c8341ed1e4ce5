# SPDX-License-Identifier: GPL-3.0-or-later
# Source sets by layer. The top folder decides: src/core/ is the toolkit-free core, src/qt/ the
# Qt views and platform. Inside the core, and inside the Qt side, each folder may include only
# itself and the folders before it in its list.
set(VENDORIA_CORE_LAYERS model controls platform windows rules game)
set(VENDORIA_QT_LAYERS platform widgets views extras)

# The checks' globs are taken again at each build, so a new file is checked too; not when a
# test runs the checks as a script, where that cannot be asked.
if(CMAKE_SCRIPT_MODE_FILE)
  set(VENDORIA_CHECK_DEPENDS "")
else()
  set(VENDORIA_CHECK_DEPENDS CONFIGURE_DEPENDS)
endif()

function(vendoria_collect_sources out folder pattern)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/${pattern})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Fails the configure step when a core file includes Qt, or includes a core folder that comes
# later in VENDORIA_CORE_LAYERS than its own, or a rule includes the main window's controls
# (rules hold a Stand and write through the display functions).
function(vendoria_check_core_layers)
  file(GLOB_RECURSE files ${VENDORIA_CHECK_DEPENDS} ${CMAKE_SOURCE_DIR}/src/core/*.h
       ${CMAKE_SOURCE_DIR}/src/core/*.cpp)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/src/core ${file})
    string(REGEX REPLACE "/.*" "" layer ${relative})
    list(FIND VENDORIA_CORE_LAYERS ${layer} rank)
    if(rank LESS 0)
      message(FATAL_ERROR "Core file ${file} is in no known layer (${VENDORIA_CORE_LAYERS})")
    endif()
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      if(line MATCHES "include[ \t]*[<\"]Q")
        message(FATAL_ERROR "Core file ${file} includes Qt: ${line}")
      endif()
      if(layer STREQUAL "rules" AND line MATCHES "core/windows/form1\\.h")
        message(FATAL_ERROR "Rule file ${file} includes the main window: ${line}")
      endif()
      vendoria_included_rank(used "${line}" core "${VENDORIA_CORE_LAYERS}")
      if(used GREATER rank)
        message(FATAL_ERROR "Core file ${file} (layer ${layer}) includes a later layer: ${line}")
      endif()
    endforeach()
  endforeach()
endfunction()

# The rank in `layers` of the folder of src/`root` that `line` includes, or -1 for none.
function(vendoria_included_rank out line root layers)
  set(rank -1)
  if(line MATCHES "include[ \t]*[<\"]${root}/([a-z_]+)/")
    list(FIND layers ${CMAKE_MATCH_1} rank)
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

# Fails the configure step when a Qt file includes a Qt folder that comes later in
# VENDORIA_QT_LAYERS than its own or an optional module, or when a module includes any of the
# Qt side but the contracts in qt/platform (the program loads a module, never links it).
function(vendoria_check_qt_layers)
  file(GLOB_RECURSE files ${VENDORIA_CHECK_DEPENDS} ${CMAKE_SOURCE_DIR}/src/qt/*.h
       ${CMAKE_SOURCE_DIR}/src/qt/*.cpp ${CMAKE_SOURCE_DIR}/src/modules/*.h
       ${CMAKE_SOURCE_DIR}/src/modules/*.cpp)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/src ${file})
    if(relative MATCHES "^modules/")
      set(rank 0)
    else()
      string(REGEX REPLACE "^qt/([^/]*)/.*" "\\1" layer ${relative})
      list(FIND VENDORIA_QT_LAYERS ${layer} rank)
      if(rank LESS 0)
        message(FATAL_ERROR "Qt file ${file} is in no known layer (${VENDORIA_QT_LAYERS})")
      endif()
    endif()
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      if(relative MATCHES "^qt/" AND line MATCHES "include[ \t]*[<\"]modules/")
        message(FATAL_ERROR "Qt file ${file} includes a module: ${line}")
      endif()
      vendoria_included_rank(used "${line}" qt "${VENDORIA_QT_LAYERS}")
      if(used GREATER rank)
        message(FATAL_ERROR "${file} includes a later layer of the Qt side: ${line}")
      endif()
    endforeach()
  endforeach()
endfunction()
