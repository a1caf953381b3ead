# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a translation lags behind the sources: lupdate is run over copies of the .ts files, and
# every English text it finds without a translation (a new text, or one whose English changed) is
# listed. Run by CTest as translations_current with LUPDATE, SOURCE_DIR, WORK_DIR and LANGUAGES set.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
set(copies "")
foreach(lang IN LISTS LANGUAGES)
  file(COPY ${SOURCE_DIR}/translations/vantrim_${lang}.ts DESTINATION ${WORK_DIR})
  list(APPEND copies ${WORK_DIR}/vantrim_${lang}.ts)
endforeach()
execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none -no-ui-lines ${sources} -ts ${copies}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lupdate failed")
endif()
set(missing "")
foreach(copy IN LISTS copies)
  file(READ ${copy} ts)
  # Each message whose translation is still to be done, by its English source.
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*(<[^>]*>[^<]*</[^>]*>[ \n]*)*<translation type=\"unfinished\"" open "${ts}")
  foreach(m IN LISTS open)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" english "${m}")
    get_filename_component(name ${copy} NAME)
    string(APPEND missing "\n  ${name}: ${english}")
  endforeach()
endforeach()
if(missing)
  message(FATAL_ERROR "English texts without a translation (add them to the .ts files with "
    "`cmake --build build --target update_translations`, then translate):${missing}")
endif()
message(STATUS "Every translation covers every English text.")
