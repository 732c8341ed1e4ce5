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
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
