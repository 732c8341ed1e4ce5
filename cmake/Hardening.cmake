# SPDX-License-Identifier: GPL-3.0-or-later
# Release builds (and so the package) take Debian's hardening flags, as a distribution's own
# build would: dpkg-buildflags with every hardening feature (fortified functions, stack
# protector, relro and bind-now). Sanitizer and WebAssembly builds keep their own.
#
# Every build maps its source and build folders away from the file names and debug
# information it writes, so that two builds from different folders give the same program.
option(VENDORIA_HARDENING "Debian's hardening flags in Release and RelWithDebInfo builds" ON)
find_program(VENDORIA_DPKG_BUILDFLAGS dpkg-buildflags)
set(VENDORIA_HARDENED OFF)
if(VENDORIA_HARDENING AND VENDORIA_DPKG_BUILDFLAGS
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$"
   AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize" AND NOT EMSCRIPTEN)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${VENDORIA_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # Optimisation and debug information are the build type's; the folder maps are below.
    list(FILTER flags EXCLUDE REGEX "^(-g|-O[0-9sg]?|-f(file|debug|macro)-prefix-map=.*)$")
    set(VENDORIA_HARDENING_${kind} ${flags})
  endforeach()
  add_compile_options(${VENDORIA_HARDENING_CPPFLAGS} ${VENDORIA_HARDENING_CXXFLAGS})
  add_link_options(${VENDORIA_HARDENING_LDFLAGS})
  set(VENDORIA_HARDENED ON)
endif()
# The later map wins for the build folder, which may lie inside the source folder.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)
