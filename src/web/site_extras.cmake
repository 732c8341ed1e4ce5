# SPDX-License-Identifier: GPL-3.0-or-later
# The page's extras in the site folder, made at build time:
#   cmake -DSOURCE=<repository> -DSITE=<site folder> -P site_extras.cmake
# - extras.js: src/web/extras/*.js as one script, each after those it uses; extras.css beside it.
# - guide/guia.html: the desktop's guide, whose pictures ("pic:NAME", drawn by the program) become
#   the site's SVG files, and whose place of the high-score table (left to the program) is the
#   browser's storage.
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
set(table "Neste navegador a tabela fica guardada no próprio navegador; com <b>Exportar \
recordes</b> e <b>Importar recordes</b>, no menu do botão direito, ela vai para o arquivo \
<b>Lemons.dat</b> do jogo no computador e volta dele")
string(REPLACE "{tabela}" "${table}" page "${page}")
file(WRITE ${SITE}/guide/guia.html "${page}")
