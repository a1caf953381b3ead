# SPDX-License-Identifier: GPL-3.0-or-later
# The window's and the command line's words in the players' languages: Qt Linguist files, one per
# language, turned into .qm files beside the program (build/translations) and installed under
# share/vantrim/translations. English is the source text and needs no file.
#
#   cmake --build build --target update_translations   runs lupdate over the sources into every .ts file
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(VANTRIM_LANGUAGES ru uk pt_BR pl tr de es)
set(VANTRIM_TS_FILES "")
foreach(lang IN LISTS VANTRIM_LANGUAGES)
  list(APPEND VANTRIM_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/vantrim_${lang}.ts)
endforeach()
set_source_files_properties(${VANTRIM_TS_FILES} PROPERTIES OUTPUT_LOCATION ${CMAKE_BINARY_DIR}/translations)

# lupdate reads every source file; the translations do not depend on where a text stands, so the
# .ts files carry no line numbers that would change with every edit.
file(GLOB_RECURSE VANTRIM_TRANSLATED_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
set(VANTRIM_LUPDATE_OPTIONS -no-obsolete -locations none -no-ui-lines)
qt_add_translations(vantrim
  TS_FILES ${VANTRIM_TS_FILES}
  SOURCES ${VANTRIM_TRANSLATED_SOURCES}
  LUPDATE_OPTIONS ${VANTRIM_LUPDATE_OPTIONS}
  LRELEASE_OPTIONS -silent
  QM_FILES_OUTPUT_VARIABLE VANTRIM_QM_FILES)
add_custom_target(vantrim_translations ALL DEPENDS ${VANTRIM_QM_FILES})
add_dependencies(vantrim vantrim_translations)
install(FILES ${VANTRIM_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/vantrim/translations)
