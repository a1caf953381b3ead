# Install rules and the Debian package.
#
#   cmake --install build --prefix P   puts the program in P/bin, its map pictures in P/share/vantrim/img
#                                      (where the program looks for them, from <exe>/../share/vantrim),
#                                      the icon, the desktop entry and the AppStream metainfo in the
#                                      usual places under P/share.
#   cpack --config build/CPackConfig.cmake   (run in build/) makes build/vantrim_<version>_<arch>.deb.

include(GNUInstallDirs)

# The package needs the program and its pictures only; `make package` builds exactly those, so the
# install step (which cpack runs) should not build the whole test suite first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(VANTRIM_APP_ID org.vantrim.Vantrim)
set(VANTRIM_MAPS
    as_forest as_oilrig as_tundra cs_747 cs_assault cs_backalley cs_docks cs_estate cs_italy cs_militia
    cs_siege de_aztec de_cbble de_dust de_nuke de_prodigy de_railroad de_train es_trinity)
set(VANTRIM_ICON_SIZES 16 32 48 64 128 256)

install(TARGETS vantrim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The pictures are drawn at build time (target vantrim_assets); listing each one makes a missing
# picture an install error instead of a quietly incomplete package.
set(_vantrim_shots "")
foreach(map IN LISTS VANTRIM_MAPS)
  list(APPEND _vantrim_shots ${CMAKE_BINARY_DIR}/img/${map}.jpg)
endforeach()
install(FILES ${_vantrim_shots} DESTINATION ${CMAKE_INSTALL_DATADIR}/vantrim/img)

foreach(size IN LISTS VANTRIM_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/vantrim.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

install(FILES ${CMAKE_CURRENT_LIST_DIR}/vantrim.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VANTRIM_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian package. The dependencies are Debian 12's Qt 6 runtime packages: libqt6gui6 also carries
# the JPEG plug-in that loads the map pictures, qt6-qpa-plugins the X11 and Wayland platform plug-ins
# without which a Qt program does not start, and fonts-liberation2 the face the window and the
# pictures are drawn with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrim)
set(CPACK_PACKAGE_VENDOR "Vantrim developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration editor for Counter-Strike")
set(CPACK_PACKAGE_DESCRIPTION
    "Vantrim edits the configuration files of Counter-Strike, the Half-Life modification.
Name the game's cstrike folder once, and every setting of autoexec.cfg, the map
rotation mapcycle.txt and the server greeting motd.txt appear on one window.
One Save writes autoexec.cfg, server.cfg, listenserver.cfg, mapcycle.txt and
motd.txt; each file is replaced whole in one step and the previous versions are
backed up first.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vantrim)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vantrim developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libstdc++6 (>= 12), libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), qt6-qpa-plugins (>= 6.4), fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")
include(CPack)
