# Source sets by layer. Qt code lives in files named *_view.* and under src/platform/qt/;
# everything else under src/ is core and must not touch Qt.

function(vendoria_collect_core_sources out)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/model/*.cpp
       ${CMAKE_SOURCE_DIR}/src/ui/*.cpp ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
  list(FILTER all EXCLUDE REGEX "_view\\.cpp$")
  list(FILTER all EXCLUDE REGEX "/src/platform/qt/")
  set(${out} ${all} PARENT_SCOPE)
endfunction()

function(vendoria_collect_qt_sources out)
  file(GLOB_RECURSE views CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/ui/*_view.cpp
       ${CMAKE_SOURCE_DIR}/src/platform/qt/*.cpp)
  set(${out} ${views} PARENT_SCOPE)
endfunction()

# Fails the configure step when a core file (or the header beside it) includes Qt.
function(vendoria_forbid_qt_in)
  foreach(src IN LISTS ARGN)
    get_filename_component(dir ${src} DIRECTORY)
    get_filename_component(stem ${src} NAME_WE)
    foreach(file ${src} ${dir}/${stem}.h)
      if(EXISTS ${file})
        file(STRINGS ${file} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q")
        if(hits)
          message(FATAL_ERROR "Core file ${file} includes Qt: ${hits}")
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()
