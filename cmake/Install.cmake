# Installs the game the way a Linux desktop expects, and packages it for
# Debian with CPack (cpack -G DEB in the build folder):
#   bin/vantoro-poker, bin/vantoro-tool
#   share/vantoro-poker/{Cards,buttons,PayTables,Sounds,art}
#   share/applications, share/metainfo, share/icons/hicolor
# The game finds its pictures and sounds as ../share/vantoro-poker from its
# own folder (src/ui/data_paths.cpp), so these two places are fixed rather
# than taken from GNUInstallDirs, which a distribution may point elsewhere.
set(VANTORO_APP_ID org.example.vantoro.Poker)
set(VANTORO_INSTALL_DATA share/vantoro-poker)

install(TARGETS vantoro-tool RUNTIME DESTINATION bin)

if(VANTORO_WITH_UI)
  install(TARGETS vantoro-poker RUNTIME DESTINATION bin)
  # Generated at build time by the vantoro_assets step.
  install(DIRECTORY
            ${VANTORO_DATA_DIR}/Cards
            ${VANTORO_DATA_DIR}/buttons
            ${VANTORO_DATA_DIR}/PayTables
            ${VANTORO_DATA_DIR}/Sounds
            ${VANTORO_DATA_DIR}/art
          DESTINATION ${VANTORO_INSTALL_DATA})

  install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VANTORO_APP_ID}.desktop DESTINATION share/applications)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${VANTORO_APP_ID}.metainfo.xml.in
                 ${PROJECT_BINARY_DIR}/packaging/${VANTORO_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${VANTORO_APP_ID}.metainfo.xml DESTINATION share/metainfo)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${VANTORO_DATA_DIR}/art/icons/${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME ${VANTORO_APP_ID}.png)
  endforeach()
endif()

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/vantoro-poker)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantoro-poker)
set(CPACK_PACKAGE_VENDOR "The Vantoro developers")
set(CPACK_PACKAGE_CONTACT "The Vantoro developers <developers@vantoro.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://vantoro.example.org/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fifty-hand video poker table")
set(CPACK_PACKAGE_DESCRIPTION "\
One large hand is dealt and you choose the cards to hold. At the draw each of
fifty hands draws its own replacement cards and every hand is paid. Eight
games, each with its own deck, wild cards and pay table. Played for credits
only. Also contains vantoro-tool, which evaluates hands, counts categories
and works out the best holds and each game's exact return.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries come from shlibdeps; the fonts the window draws with are ours to name.
list(JOIN VANTORO_FONT_PACKAGES ", " VANTORO_FONT_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${VANTORO_FONT_DEPENDS}")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
