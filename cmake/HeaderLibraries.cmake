# SPDX-License-Identifier: GPL-3.0-or-later
# {fmt} and fast_float, used as header-only libraries from the system's include folder. A cross
# build (WebAssembly) must not see the rest of that folder, so each library's own folder is
# linked into one of the build tree and only that one is searched. A cross build's platform
# knows no host folders, so the usual ones are named.
function(vendoria_header_libraries target)
  set(host /usr/local/include /usr/include)
  find_path(VENDORIA_FMT_ROOT fmt/format-inl.h PATHS ${host} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  find_path(VENDORIA_FAST_FLOAT_ROOT fast_float/fast_float.h PATHS ${host} NO_CMAKE_FIND_ROOT_PATH
            REQUIRED)
  set(folder ${CMAKE_BINARY_DIR}/header-libraries)
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${VENDORIA_FMT_ROOT}/fmt ${folder}/fmt SYMBOLIC)
  file(CREATE_LINK ${VENDORIA_FAST_FLOAT_ROOT}/fast_float ${folder}/fast_float SYMBOLIC)
  target_include_directories(${target} SYSTEM PRIVATE ${folder})
  target_compile_definitions(${target} PRIVATE FMT_HEADER_ONLY)
endfunction()
