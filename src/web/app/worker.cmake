# SPDX-License-Identifier: GPL-3.0-or-later
# The service worker of a finished site: its list of the site's files and the build's version,
# a hash of their contents, so that a build with any change installs afresh and one without
# changes is the same worker.
#   cmake -DSITE=<site folder> -DTEMPLATE=<service-worker.js> -P worker.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(sums "")
set(names "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} sum)
  string(APPEND sums "${file} ${sum}\n")
  string(APPEND names "\n  '${file}',")
endforeach()
string(SHA256 VERSION "${sums}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
set(FILES "[${names}\n]")
# What the page's first paint asks for besides its scripts and program (the setup window's
# pictures, the manifest and icons), each a file of the site named in index.html, for the worker
# to route as it routes the page: a returning page's first paint never waits for the worker.
file(READ ${SITE}/index.html page)
string(REGEX MATCHALL "(src|href)=\"[^\"?#:]+\"" references "${page}")
set(first_paint "")
foreach(reference IN LISTS references)
  string(REGEX REPLACE "^(src|href)=\"(.*)\"$" "\\2" named "${reference}")
  if(EXISTS ${SITE}/${named} AND NOT named MATCHES "[.](js|wasm)$")
    list(APPEND first_paint ${named})
  endif()
endforeach()
list(REMOVE_DUPLICATES first_paint)
list(TRANSFORM first_paint PREPEND "'")
list(TRANSFORM first_paint APPEND "'")
list(JOIN first_paint ", " FIRST_PAINT)
set(FIRST_PAINT "[${FIRST_PAINT}]")
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
