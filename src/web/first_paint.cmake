# SPDX-License-Identifier: GPL-3.0-or-later
# The page's first paint with as few answers as it can take:
# - every style sheet, plain script, included fragment and data block that index.html
#   takes from the site's own folder is written into it, and the file itself leaves the site;
# - the modules stay files of their own (a module is one file, imported by its address), and the
#   page names every one its module scripts import, directly or not, for the first paint to
#   preload: the browser fetches them all at once rather than one level of imports after
#   another. An import of a module the site lacks fails the build rather than the page.
#   cmake -DSITE=<site folder> -P first_paint.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${SITE}/index.html page)

function(check_inlined name text)
  string(FIND "${text}" "</script" closes)
  if(NOT closes EQUAL -1)
    message(FATAL_ERROR "${name} holds \"</script\" and cannot be written into index.html")
  endif()
endfunction()

# The file `name` of the site written into the page in place of `tag`, between `before` and
# `after`; the file leaves the site.
function(write_in tag name before after)
  file(READ ${SITE}/${name} text)
  if(before MATCHES "^<script")
    check_inlined(${name} "${text}")
  endif()
  string(REPLACE "${tag}" "${before}${text}${after}" page "${page}")
  file(REMOVE ${SITE}/${name})
  set(page "${page}" PARENT_SCOPE)
endfunction()

file(GLOB sheets RELATIVE ${SITE} ${SITE}/*.css)
foreach(sheet IN LISTS sheets)
  set(tag "<link rel=\"stylesheet\" href=\"${sheet}\">")
  string(FIND "${page}" "${tag}" at)
  if(NOT at EQUAL -1)
    write_in("${tag}" ${sheet} "<style>\n" "</style>")
  endif()
endforeach()

string(REGEX MATCHALL "<script type=\"application/json\" id=\"[a-z-]+\" src=\"[^\"]+\"></script>"
       blocks "${page}")
foreach(tag IN LISTS blocks)
  string(REGEX REPLACE ".* id=\"([^\"]+)\" src=\"([^\"]+)\".*" "\\1;\\2" found "${tag}")
  list(GET found 0 id)
  list(GET found 1 data)
  write_in("${tag}" ${data} "<script type=\"application/json\" id=\"${id}\">" "</script>")
endforeach()

# Every plain script (<script src=...></script>, not a module) the page takes from the site's own
# folder is written into it, as is every HTML fragment it includes (<!--#include name-->).
string(REGEX MATCHALL "<script src=\"[^\"]+\"></script>" plain_scripts "${page}")
foreach(tag IN LISTS plain_scripts)
  string(REGEX REPLACE ".* src=\"([^\"]+)\".*" "\\1" script "${tag}")
  write_in("${tag}" ${script} "<script>\n" "</script>")
endforeach()
string(REGEX MATCHALL "<!--#include [^ ]+-->" includes "${page}")
foreach(tag IN LISTS includes)
  string(REGEX REPLACE "<!--#include ([^ ]+)-->" "\\1" fragment "${tag}")
  write_in("${tag}" ${fragment} "" "")
endforeach()

# The modules, each listed once, in the order the imports first name them: `import ... from
# './x.js'`, `import './x.js'`, `export ... from './x.js'`, each at the start of a line.
set(preloads "")
function(add_imports from text)
  string(REGEX MATCHALL "(^|\n)(import|export)[^;'\"]*['\"]\\.\\.?/[^'\"]+['\"]" imports "${text}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE ".*['\"](\\.\\.?/[^'\"]+)['\"]$" "\\1" specifier "${import}")
    cmake_path(APPEND from "${specifier}" OUTPUT_VARIABLE module)
    cmake_path(NORMAL_PATH module)
    add_module(${module})
  endforeach()
  set(preloads "${preloads}" PARENT_SCOPE)
endfunction()
function(add_module module)
  if(module IN_LIST preloads)
    return()
  endif()
  if(NOT EXISTS ${SITE}/${module})
    message(FATAL_ERROR "index.html imports ${module}, which the site does not have")
  endif()
  list(APPEND preloads ${module})
  file(READ ${SITE}/${module} text)
  cmake_path(GET module PARENT_PATH folder)
  add_imports("${folder}" "${text}")
  set(preloads "${preloads}" PARENT_SCOPE)
endfunction()

# The page's module scripts, which the first paint loads once it has drawn (first_paint.js), are
# named in the data block #page-modules as {"scripts": [...]}; the build adds "preload": every
# module they import, directly or not, which the first paint asks for at once with them.
string(REGEX MATCH "<script type=\"application/json\" id=\"page-modules\">([^<]*)</script>" block
             "${page}")
if(NOT block)
  message(FATAL_ERROR "index.html names no module scripts (#page-modules)")
endif()
set(entries "${CMAKE_MATCH_1}")
string(JSON count LENGTH "${entries}" scripts)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON script GET "${entries}" scripts ${index})
  add_module(${script})
endforeach()
set(list "")
foreach(module IN LISTS preloads)
  string(APPEND list "${separator}\"${module}\"")
  set(separator ", ")
endforeach()
string(JSON modules SET "${entries}" preload "[${list}]")
string(REPLACE "${block}" "<script type=\"application/json\" id=\"page-modules\">${modules}</script>"
               page "${page}")

file(WRITE ${SITE}/index.html "${page}")
