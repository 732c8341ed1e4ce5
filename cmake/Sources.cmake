# SPDX-License-Identifier: GPL-3.0-or-later
# Source sets by layer. The top folder decides: src/core/ is the toolkit-free core, src/qt/ the
# Qt views and platform, src/web/ the browser's side. Inside the core, and inside the Qt side,
# each folder may include only itself and the folders before it in its list; inside src/web, a
# file's layer is told by its name.
set(VENDORIA_CORE_LAYERS model controls platform windows rules game)
set(VENDORIA_QT_LAYERS platform widgets views extras)
# The browser's side is one folder, its layers named by file: the parts (the page's calls and
# what needs no page), then the binders that join the core's windows and services to the page,
# then main. A file not named below is a part.
set(VENDORIA_WEB_LAYERS parts binders main)
set(VENDORIA_WEB_BINDERS window_binder extras_bridge web_platform page_loop)
set(VENDORIA_WEB_MAIN web_main)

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

# Fails the configure step when a core file includes Qt or any front end's folder (qt/, web/,
# app/, modules/), or includes a core folder that comes later in VENDORIA_CORE_LAYERS than its
# own, or a rule includes a window: rules hold a Stand, write and read the main window through
# its display functions, and open no window.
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
      if(line MATCHES "include[ \t]*[<\"](qt|web|app|modules)/")
        message(FATAL_ERROR "Core file ${file} includes a front end: ${line}")
      endif()
      if(layer STREQUAL "rules" AND line MATCHES "core/windows/"
         AND NOT line MATCHES "core/windows/(stand|form1_displays)\\.h")
        message(FATAL_ERROR "Rule file ${file} includes a window: ${line}")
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
      if(line MATCHES "include[ \t]*[<\"]web/")
        message(FATAL_ERROR "${file} includes the browser's side: ${line}")
      endif()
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

# The layer of a file of src/web by its name (without its extension), as VENDORIA_WEB_LAYERS.
function(vendoria_web_layer out name)
  list(FIND VENDORIA_WEB_MAIN ${name} main)
  list(FIND VENDORIA_WEB_BINDERS ${name} binder)
  if(main GREATER -1)
    set(${out} main PARENT_SCOPE)
  elseif(binder GREATER -1)
    set(${out} binders PARENT_SCOPE)
  else()
    set(${out} parts PARENT_SCOPE)
  endif()
endfunction()

# Fails the configure step when a file of src/web includes one of a later layer (a part a binder
# or main, a binder main), or anything of the Qt side, or when the program's desktop side (app/)
# includes the browser's. A new binder is named in VENDORIA_WEB_BINDERS above.
function(vendoria_check_web_layers)
  file(GLOB_RECURSE files ${VENDORIA_CHECK_DEPENDS} ${CMAKE_SOURCE_DIR}/src/web/*.h
       ${CMAKE_SOURCE_DIR}/src/web/*.cpp ${CMAKE_SOURCE_DIR}/src/app/*.h
       ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/src ${file})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    if(NOT relative MATCHES "^web/")
      foreach(line IN LISTS includes)
        if(line MATCHES "include[ \t]*[<\"]web/")
          message(FATAL_ERROR "${file} includes the browser's side: ${line}")
        endif()
      endforeach()
      continue()
    endif()
    get_filename_component(name ${file} NAME_WE)
    vendoria_web_layer(layer ${name})
    list(FIND VENDORIA_WEB_LAYERS ${layer} rank)
    foreach(line IN LISTS includes)
      if(line MATCHES "include[ \t]*[<\"](qt|app|modules)/")
        message(FATAL_ERROR "Browser file ${file} includes the desktop's side: ${line}")
      endif()
      if(line MATCHES "include[ \t]*[<\"]web/([a-z0-9_]+)\\.")
        vendoria_web_layer(used_layer ${CMAKE_MATCH_1})
        list(FIND VENDORIA_WEB_LAYERS ${used_layer} used)
        if(used GREATER rank)
          message(FATAL_ERROR "Browser file ${file} (${layer}) includes a later layer: ${line}")
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()
