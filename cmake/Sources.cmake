# SPDX-License-Identifier: GPL-3.0-or-later
# Source sets by layer. The top folder decides: src/core/ is the toolkit-free core, src/qt/ the
# Qt views and platform. Inside the core, each folder may include only itself and the folders
# before it in this list.
set(VENDORIA_CORE_LAYERS model controls platform windows rules game)

function(vendoria_collect_sources out folder pattern)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/${pattern})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Fails the configure step when a core file includes Qt, or includes a core folder that comes
# later in VENDORIA_CORE_LAYERS than its own, or a rule includes the main window's controls
# (rules hold a Stand and write through the display functions).
function(vendoria_check_core_layers)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/core/*.h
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
      if(line MATCHES "include[ \t]*\"core/([a-z_]+)/")
        list(FIND VENDORIA_CORE_LAYERS ${CMAKE_MATCH_1} used)
        if(used GREATER rank)
          message(FATAL_ERROR "Core file ${file} (layer ${layer}) includes a later layer: ${line}")
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()
