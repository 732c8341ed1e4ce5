# SPDX-License-Identifier: GPL-3.0-or-later
# The site's copy of the player's guide, made from the desktop's at build time:
#   cmake -DGUIDE=assets/guide/guia.html -DOUT=site/guide/guia.html -P guide_page.cmake
# The desktop's page names its pictures "pic:NAME" (drawn by the program) and leaves the place
# of the high-score table to the program; here the pictures are the site's SVG files beside the
# guide's folder, and the table lives in the browser.
file(READ ${GUIDE} page)
string(REGEX REPLACE "src=\"pic:([a-z0-9_]+)\"" "src=\"../pictures/\\1.svg\"" page "${page}")
string(FIND "${page}" "pic:" left)
if(NOT left EQUAL -1)
  message(FATAL_ERROR "${GUIDE}: a picture the site's copy cannot name")
endif()
set(table "Neste navegador a tabela fica guardada no próprio navegador; com <b>Exportar \
recordes</b> e <b>Importar recordes</b>, no menu do botão direito, ela vai para o arquivo \
<b>Lemons.dat</b> do jogo no computador e volta dele")
string(REPLACE "{tabela}" "${table}" page "${page}")
file(WRITE ${OUT} "${page}")
