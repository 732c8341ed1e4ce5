# SPDX-License-Identifier: GPL-3.0-or-later
# What makes the site an app a player keeps, made at build time into app/ of the build folder:
# the clips compressed for the web (Opus in Ogg, MP3 for browsers without Opus; the desktop keeps
# its WAV files), and the icons the manifest names, rendered from the game's SVG icon (the
# maskable one on the page's colour, the icon within the circle a launcher may cut it to).
# The service worker is written last, from the finished site (app/worker.cmake).
find_program(VENDORIA_OPUSENC opusenc REQUIRED)
find_program(VENDORIA_LAME lame REQUIRED)
find_program(VENDORIA_RSVG_CONVERT rsvg-convert REQUIRED)
set(VENDORIA_APP_DIR ${CMAKE_CURRENT_BINARY_DIR}/app)
set(app_outputs)

file(GLOB clips CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.wav)
foreach(clip IN LISTS clips)
  get_filename_component(name ${clip} NAME_WE)
  set(out ${VENDORIA_APP_DIR}/sounds/${name})
  # A fixed stream serial number, so that a build without changes writes the same bytes.
  add_custom_command(
    OUTPUT ${out}.ogg ${out}.mp3
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VENDORIA_APP_DIR}/sounds
    COMMAND ${VENDORIA_OPUSENC} --quiet --serial 1 --bitrate 20 ${clip} ${out}.ogg
    COMMAND ${VENDORIA_LAME} --quiet -b 24 ${clip} ${out}.mp3
    DEPENDS ${clip}
    VERBATIM)
  list(APPEND app_outputs ${out}.ogg ${out}.mp3)
endforeach()

set(icon ${CMAKE_SOURCE_DIR}/assets/pictures/lemonade.svg)
set(icons ${VENDORIA_APP_DIR}/icons)
add_custom_command(
  OUTPUT ${icons}/192.png ${icons}/512.png ${icons}/maskable-512.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icons}
  COMMAND ${VENDORIA_RSVG_CONVERT} -w 192 -h 192 ${icon} -o ${icons}/192.png
  COMMAND ${VENDORIA_RSVG_CONVERT} -w 512 -h 512 ${icon} -o ${icons}/512.png
  COMMAND ${VENDORIA_RSVG_CONVERT} -w 320 -h 320 --page-width 512 --page-height 512 --left 96
          --top 96 -b "#3a6e8f" ${icon} -o ${icons}/maskable-512.png
  DEPENDS ${icon}
  VERBATIM)
list(APPEND app_outputs ${icons}/192.png ${icons}/512.png ${icons}/maskable-512.png)

add_custom_target(vendoria_app_files DEPENDS ${app_outputs})
