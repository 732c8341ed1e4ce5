# SPDX-License-Identifier: GPL-3.0-or-later
# The page's extras in the site folder, made at build time:
#   cmake -DSOURCE=<repository> -DSITE=<site folder> -P site_extras.cmake
# - extras.js: src/web/extras/*.js as one script, each after those it uses; extras.css beside it.
# - guide/guia.html: the desktop's guide, whose pictures ("pic:NAME", drawn by the program) become
#   the site's SVG files, and whose place of the high-score table (left to the program) is the
#   browser's storage, told by assets/guide/tabela_no_navegador.html.
set(scripts audio chart panels hints menu records extras)
set(extras ${SOURCE}/src/web/extras)
set(bundle "")
foreach(script IN LISTS scripts)
  file(READ ${extras}/${script}.js text)
  string(APPEND bundle "${text}")
endforeach()
file(WRITE ${SITE}/extras.js "${bundle}")
file(COPY ${extras}/extras.css DESTINATION ${SITE})

file(READ ${SOURCE}/assets/guide/guia.html page)
string(REGEX REPLACE "src=\"pic:([a-z0-9_]+)\"" "src=\"../pictures/\\1.svg\"" page "${page}")
string(FIND "${page}" "pic:" left)
if(NOT left EQUAL -1)
  message(FATAL_ERROR "assets/guide/guia.html: a picture the site's copy cannot name")
endif()
# Where the table lies, in the guide's own words for a browser.
file(READ ${SOURCE}/assets/guide/tabela_no_navegador.html table)
string(REGEX REPLACE "<!--[^>]*-->" "" table "${table}")
string(STRIP "${table}" table)
string(REPLACE "{tabela}" "${table}" page "${page}")
file(WRITE ${SITE}/guide/guia.html "${page}")
