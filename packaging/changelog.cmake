# SPDX-License-Identifier: GPL-3.0-or-later
# Turns CHANGELOG.md into the Debian changelog the package carries as changelog.gz.
#
#   cmake -DIN=CHANGELOG.md -DOUT=changelog -DPACKAGE=vantrim "-DMAINTAINER=Name <address>" \
#         -P packaging/changelog.cmake
#
# Each "## <version> (<yyyy-mm-dd>)" heading starts an entry; "- " items become "  * " items and
# their indented continuation lines keep their place under them. Text before the first heading is
# the file's own introduction and stays out.
foreach(var IN ITEMS IN OUT PACKAGE MAINTAINER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "changelog.cmake: ${var} is not set")
  endif()
endforeach()

# The day of the week of a date (Zeller's congruence), for the entry's RFC 2822 date line.
function(rfc2822_date iso out)
  if(NOT iso MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "changelog.cmake: '${iso}' is not a date like 2026-12-13")
  endif()
  set(y ${CMAKE_MATCH_1})
  math(EXPR m "1${CMAKE_MATCH_2} - 100")
  math(EXPR d "1${CMAKE_MATCH_3} - 100")
  set(zy ${y})
  set(zm ${m})
  if(m LESS 3)
    math(EXPR zy "${y} - 1")
    math(EXPR zm "${m} + 12")
  endif()
  math(EXPR h "(${d} + (13 * (${zm} + 1)) / 5 + ${zy} + ${zy} / 4 - ${zy} / 100 + ${zy} / 400) % 7")
  set(days Sat Sun Mon Tue Wed Thu Fri)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET days ${h} wd)
  math(EXPR mi "${m} - 1")
  list(GET months ${mi} mon)
  if(d LESS 10)
    set(d "0${d}")
  endif()
  set(${out} "${wd}, ${d} ${mon} ${y} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

file(STRINGS "${IN}" lines ENCODING UTF-8)
set(text "")
set(trailer "")
foreach(line IN LISTS lines)
  if(line MATCHES "^## +([^ ]+) +\\(([^)]+)\\)")
    set(version ${CMAKE_MATCH_1})
    rfc2822_date("${CMAKE_MATCH_2}" date)
    string(APPEND text "${trailer}${PACKAGE} (${version}) unstable; urgency=medium\n\n")
    set(trailer "\n -- ${MAINTAINER}  ${date}\n\n")
  elseif(trailer STREQUAL "")
    # The introduction.
  elseif(line MATCHES "^- (.*)")
    string(APPEND text "  * ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^  +(.*)")
    string(APPEND text "    ${CMAKE_MATCH_1}\n")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "changelog.cmake: a line that is neither an item nor its continuation: ${line}")
  endif()
endforeach()
if(trailer STREQUAL "")
  message(FATAL_ERROR "changelog.cmake: ${IN} holds no release")
endif()
string(REGEX REPLACE "\n\n$" "\n" trailer "${trailer}")
file(WRITE "${OUT}" "${text}${trailer}")
