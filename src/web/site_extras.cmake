# SPDX-License-Identifier: GPL-3.0-or-later
# The page's extras in the site folder, made at build time:
#   cmake -DSOURCE=<repository> -DSITE=<site folder> -P site_extras.cmake
# - extras/: src/web/extras/*.js as they are, the modules index.html loads from extras/extras.js;
#   the folder made afresh, so that an extra taken out of the source leaves the site too.
# - extras.css beside the page's own style sheet (first_paint.cmake writes both into the page).
# - guide/guia.html: the desktop's guide, whose pictures ("pic:NAME", drawn by the program) become
#   the site's SVG files, and whose place of the high-score table (left to the program) is the
#   browser's storage, told by assets/guide/tabela_no_navegador.html.
set(extras ${SOURCE}/src/web/extras)
file(REMOVE_RECURSE ${SITE}/extras)
file(GLOB modules ${extras}/*.js)
file(COPY ${modules} DESTINATION ${SITE}/extras)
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
