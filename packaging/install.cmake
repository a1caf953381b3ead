# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules and the Debian package.
#
#   cmake --install build --prefix P   puts the program in P/bin (its window in P/lib/vantrim), its map pictures in P/share/vantrim/img
#                                      (where the program looks for them, from <exe>/../share/vantrim),
#                                      the icons, the desktop entry, the AppStream metainfo, the manual
#                                      page and the documents (copyright, changelog, README) in the
#                                      usual places under P/share.
#   cpack --config build/CPackConfig.cmake   (run in build/) makes build/vantrim_<version>_<arch>.deb;
#                                      with SOURCE_DATE_EPOCH set, two builds make the same bytes.
include(GNUInstallDirs)

# The package needs the program and its pictures only; `make package` builds exactly those, so the
# install step (which cpack runs) should not build the whole test suite first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(VANTRIM_APP_ID org.vantrim.Vantrim)
# The project's own address; no person's.
set(VANTRIM_MAINTAINER "Vantrim developers <developers@vantrim.org>")
set(VANTRIM_HOMEPAGE "https://vantrim.org/")
set(VANTRIM_MAPS
    as_forest as_oilrig as_tundra cs_747 cs_assault cs_backalley cs_docks cs_estate cs_italy cs_militia
    cs_siege de_aztec de_cbble de_dust de_nuke de_prodigy de_railroad de_train es_trinity)
set(VANTRIM_ICON_SIZES 16 32 48 64 128 256)

install(TARGETS vantrim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window program, which `vantrim` starts from the package's private folder.
install(TARGETS vantrim-window RUNTIME DESTINATION ${VANTRIM_PRIVATE_DIR})
# A stripped install (the package's) also drops the compiler's version notes, as Debian's dh_strip does.
foreach(_program IN ITEMS ${CMAKE_INSTALL_BINDIR}/vantrim ${VANTRIM_PRIVATE_DIR}/vantrim-window)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${_program}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

# The pictures are drawn at build time (target vantrim_assets); listing each one makes a missing
# picture an install error instead of a quietly incomplete package.
set(_vantrim_shots "")
foreach(map IN LISTS VANTRIM_MAPS)
  list(APPEND _vantrim_shots ${CMAKE_BINARY_DIR}/img/${map}.jpg)
endforeach()
install(FILES ${_vantrim_shots} DESTINATION ${CMAKE_INSTALL_DATADIR}/vantrim/img)

# The menu's icon: vantrim.svg, the emblem on a transparent ground, and PNGs rendered from it by
# Debian's rsvg-convert for the desktops that want pixels. (The icons/ folder that vantrim_mkassets
# fills is the window's own opaque icon, which the tests compare with its drawing.)
find_program(VANTRIM_RSVG_CONVERT rsvg-convert REQUIRED)
set(_vantrim_icon_svg ${CMAKE_CURRENT_LIST_DIR}/vantrim.svg)
set(_vantrim_icons "")
foreach(size IN LISTS VANTRIM_ICON_SIZES)
  set(_png ${CMAKE_BINARY_DIR}/hicolor/${size}x${size}/apps/vantrim.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/hicolor/${size}x${size}/apps
    COMMAND ${VANTRIM_RSVG_CONVERT} --width=${size} --height=${size} --output=${_png} ${_vantrim_icon_svg}
    DEPENDS ${_vantrim_icon_svg}
    VERBATIM)
  list(APPEND _vantrim_icons ${_png})
  install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(vantrim_icons ALL DEPENDS ${_vantrim_icons})
install(FILES ${_vantrim_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# CHANGELOG.md gives the Debian changelog, the metainfo's releases and the manual page's date; its
# newest release must be the version being built.
include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
vantrim_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md vantrim "${VANTRIM_MAINTAINER}")
if(NOT VANTRIM_RELEASE_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md's newest release is ${VANTRIM_RELEASE_VERSION}, but the project's "
                      "version is ${PROJECT_VERSION}: add a heading for ${PROJECT_VERSION}")
endif()
set(_vantrim_packaging ${CMAKE_BINARY_DIR}/packaging)
# Written only when the text changes, so that a new configure run rebuilds nothing.
function(_vantrim_write path text)
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${path} "${text}")
endfunction()
_vantrim_write(${_vantrim_packaging}/changelog "${VANTRIM_DEBIAN_CHANGELOG}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/vantrim.1.in ${_vantrim_packaging}/vantrim.1 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${VANTRIM_APP_ID}.metainfo.xml.in
               ${_vantrim_packaging}/${VANTRIM_APP_ID}.metainfo.xml @ONLY)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VANTRIM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_vantrim_packaging}/${VANTRIM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, the Debian changelog and the README, compressed the way Debian wants them: gzip -9
# without the name and time stamp, so that the bytes depend on the text alone.
set(_vantrim_docs ${CMAKE_BINARY_DIR}/doc)
set(_vantrim_gz "")
foreach(doc IN ITEMS ${_vantrim_packaging}/vantrim.1 ${_vantrim_packaging}/changelog ${PROJECT_SOURCE_DIR}/README.md)
  get_filename_component(_name ${doc} NAME)
  add_custom_command(OUTPUT ${_vantrim_docs}/${_name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_vantrim_docs}
    COMMAND ${CMAKE_COMMAND} -E copy ${doc} ${_vantrim_docs}/${_name}
    COMMAND gzip -9nf ${_vantrim_docs}/${_name}
    DEPENDS ${doc}
    VERBATIM)
  list(APPEND _vantrim_gz ${_vantrim_docs}/${_name}.gz)
endforeach()
add_custom_target(vantrim_docs ALL DEPENDS ${_vantrim_gz})
install(FILES ${_vantrim_docs}/vantrim.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_vantrim_docs}/changelog.gz ${_vantrim_docs}/README.md.gz
              ${CMAKE_CURRENT_LIST_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Debian package. dpkg-shlibdeps works out the libraries the program links; what it loads by name
# is added by hand: qt6-qpa-plugins holds the X11 and Wayland platform plug-ins without which a Qt
# program does not start, and fonts-liberation2 the face the window and the pictures are drawn with.
# The JPEG plug-in that loads the map pictures comes with libqt6gui6, which the program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrim)
set(CPACK_PACKAGE_VENDOR "Vantrim developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration editor for Counter-Strike")
# Lines of at most 80 characters, as lintian wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "Vantrim edits the configuration files of Counter-Strike, the Half-Life
modification. Name the game's cstrike folder once, and every setting of
autoexec.cfg, the map rotation mapcycle.txt and the server greeting motd.txt
appear on one window. One Save writes autoexec.cfg, server.cfg,
listenserver.cfg, mapcycle.txt and motd.txt; each file is replaced whole in
one step and the previous versions are backed up first.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vantrim)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VANTRIM_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VANTRIM_HOMEPAGE}")
# A tool for a game rather than a game.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins (>= 6.4), fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, qt6-translations-l10n")
# xz, as dpkg-deb compresses by default. The archives' times come from SOURCE_DATE_EPOCH, which
# `make package` sets from the last commit; CPack sorts the files and names them root's.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

# Shell completion, its keys taken from the schema at build time.
add_executable(vantrim_completion ${CMAKE_SOURCE_DIR}/tools/completion.cpp)
target_link_libraries(vantrim_completion PRIVATE vantrim_core)
set(_vantrim_completion ${CMAKE_BINARY_DIR}/completion)
add_custom_command(OUTPUT ${_vantrim_completion}/vantrim ${_vantrim_completion}/_vantrim
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_vantrim_completion}
  COMMAND vantrim_completion ${CMAKE_CURRENT_LIST_DIR}/completion/vantrim.bash.in ${_vantrim_completion}/vantrim
  COMMAND vantrim_completion ${CMAKE_CURRENT_LIST_DIR}/completion/_vantrim.in ${_vantrim_completion}/_vantrim
  DEPENDS vantrim_completion ${CMAKE_CURRENT_LIST_DIR}/completion/vantrim.bash.in
          ${CMAKE_CURRENT_LIST_DIR}/completion/_vantrim.in
  COMMENT "Shell completion with the command line's keys")
add_custom_target(vantrim_completions ALL DEPENDS ${_vantrim_completion}/vantrim ${_vantrim_completion}/_vantrim)
add_dependencies(vantrim_docs vantrim_completions)
install(FILES ${_vantrim_completion}/vantrim DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${_vantrim_completion}/_vantrim DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
