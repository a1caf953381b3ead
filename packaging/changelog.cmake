# SPDX-License-Identifier: GPL-3.0-or-later
# CHANGELOG.md is the one list of what each release brought; the Debian changelog, the metainfo's
# release list and the manual page's date are made from it.
#
# Included (install.cmake): defines vantrim_changelog(), which reads the file at configure time.
# Run as a script, it writes the Debian changelog alone, as debian/changelog wants it:
#
#   cmake -DIN=CHANGELOG.md -DOUT=debian/changelog -DPACKAGE=vantrim "-DMAINTAINER=Name <address>" \
#         -P packaging/changelog.cmake
#
# Each "## <version> (<yyyy-mm-dd>)" heading starts a release; "- " items become "  * " items and
# their indented continuation lines keep their place under them. Text before the first heading is
# the file's own introduction and stays out.

# The day of the week of a date (Zeller's congruence), for the entry's RFC 2822 date line.
function(_vantrim_rfc2822_date iso out)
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

# Text for an XML element: the three characters that could end or start markup.
function(_vantrim_xml_text text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Reads the changelog `in` and sets, in the caller's scope:
#   VANTRIM_DEBIAN_CHANGELOG   the Debian changelog of package `package`, signed by `maintainer`
#   VANTRIM_METAINFO_RELEASES  the <release> elements of the AppStream metainfo, newest first
#   VANTRIM_RELEASE_VERSION    the newest release's version
#   VANTRIM_RELEASE_DATE       and its date (yyyy-mm-dd)
function(vantrim_changelog in package maintainer)
  file(STRINGS "${in}" lines ENCODING UTF-8)
  set(text "")
  set(trailer "")
  set(xml "")
  set(item "")
  set(newest_version "")
  set(newest_date "")
  # Each line goes to the Debian changelog as it comes; a metainfo item is kept until it is whole,
  # since its continuation lines join it as one paragraph.
  macro(_vantrim_end_item)
    if(NOT item STREQUAL "")
      _vantrim_xml_text("${item}" escaped)
      string(APPEND xml "          <li>${escaped}</li>\n")
      set(item "")
    endif()
  endmacro()
  macro(_vantrim_end_release)
    _vantrim_end_item()
    if(NOT trailer STREQUAL "")
      string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
    endif()
  endmacro()
  foreach(line IN LISTS lines)
    if(line MATCHES "^## +([^ ]+) +\\(([^)]+)\\)")
      set(version ${CMAKE_MATCH_1})
      set(iso ${CMAKE_MATCH_2})
      _vantrim_rfc2822_date("${iso}" date)
      _vantrim_end_release()
      if(newest_version STREQUAL "")
        set(newest_version ${version})
        set(newest_date ${iso})
      endif()
      string(APPEND text "${trailer}${package} (${version}) unstable; urgency=medium\n\n")
      set(trailer "\n -- ${maintainer}  ${date}\n\n")
      string(APPEND xml "    <release version=\"${version}\" date=\"${iso}\">\n"
                        "      <description>\n        <ul>\n")
    elseif(trailer STREQUAL "")
      # The introduction.
    elseif(line MATCHES "^- (.*)")
      _vantrim_end_item()
      string(APPEND text "  * ${CMAKE_MATCH_1}\n")
      set(item "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  +(.*)")
      string(APPEND text "    ${CMAKE_MATCH_1}\n")
      string(APPEND item " ${CMAKE_MATCH_1}")
    elseif(NOT line STREQUAL "")
      message(FATAL_ERROR "changelog.cmake: a line that is neither an item nor its continuation: ${line}")
    endif()
  endforeach()
  if(trailer STREQUAL "")
    message(FATAL_ERROR "changelog.cmake: ${in} holds no release")
  endif()
  _vantrim_end_release()
  string(REGEX REPLACE "\n\n$" "\n" trailer "${trailer}")
  # The markup a metainfo item may hold is plain text: the Markdown code quotes go.
  string(REPLACE "`" "" xml "${xml}")
  string(REGEX REPLACE "\n$" "" xml "${xml}")
  set(VANTRIM_DEBIAN_CHANGELOG "${text}${trailer}" PARENT_SCOPE)
  set(VANTRIM_METAINFO_RELEASES "${xml}" PARENT_SCOPE)
  set(VANTRIM_RELEASE_VERSION "${newest_version}" PARENT_SCOPE)
  set(VANTRIM_RELEASE_DATE "${newest_date}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  foreach(var IN ITEMS IN OUT PACKAGE MAINTAINER)
    if(NOT DEFINED ${var})
      message(FATAL_ERROR "changelog.cmake: ${var} is not set")
    endif()
  endforeach()
  vantrim_changelog("${IN}" "${PACKAGE}" "${MAINTAINER}")
  file(WRITE "${OUT}" "${VANTRIM_DEBIAN_CHANGELOG}")
endif()
