# Where `cmake --install` puts the game, laid out as a desktop expects:
#   bin/taixiu                                   the program
#   share/taixiu/assets/                         its art, sounds, texts and fonts
#   share/applications/<id>.desktop              the menu entry
#   share/metainfo/<id>.metainfo.xml             what software centres show
#   share/icons/hicolor/{scalable,NxN}/apps/     the icon, from the game's own SVG
# The program finds its assets from its own path (platform::Resources::DefaultRoot), so the
# prefix can be anything: /usr, /usr/local, a folder a package is unpacked into.
include(GNUInstallDirs)

set(TAIXIU_APP_ID com.brontel.taixiu)
set(TAIXIU_INSTALL_ASSETS ${CMAKE_INSTALL_DATADIR}/taixiu/assets)
file(RELATIVE_PATH TAIXIU_ASSETS_FROM_BINARY ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/taixiu/assets)
target_compile_definitions(platform PRIVATE TAIXIU_ASSETS_FROM_BINARY="${TAIXIU_ASSETS_FROM_BINARY}")

# A phone build is the SDL activity's native library (docs/ANDROID.md): nothing to install.
if(ANDROID)
  return()
endif()

install(TARGETS taixiu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TAIXIU_ASSET_SOURCE_DIR}/ DESTINATION ${TAIXIU_INSTALL_ASSETS}
        PATTERN README.md EXCLUDE)
install(FILES ${TAIXIU_FONT} ${TAIXIU_FONT_BOLD} DESTINATION ${TAIXIU_INSTALL_ASSETS}/fonts)

install(FILES packaging/${TAIXIU_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/${TAIXIU_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/${TAIXIU_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TAIXIU_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is the window's own (assets/sprites/GUI/app_icon.svg); menus that do not draw SVG
# get it rendered at the usual sizes.
set(TAIXIU_ICON_SVG ${TAIXIU_ASSET_SOURCE_DIR}/sprites/GUI/app_icon.svg)
set(TAIXIU_ICON_SIZES 32 48 64 128 256)
install(FILES ${TAIXIU_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TAIXIU_APP_ID}.svg)
find_program(TAIXIU_RSVG_CONVERT rsvg-convert)
if(NOT TAIXIU_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert renders the icons: install librsvg2-bin (scripts/deps.sh)")
endif()
set(icons "")
foreach(size ${TAIXIU_ICON_SIZES})
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${TAIXIU_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${TAIXIU_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${TAIXIU_ICON_SVG}
    DEPENDS ${TAIXIU_ICON_SVG}
    COMMENT "Rendering the ${size}x${size} icon")
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  list(APPEND icons ${png})
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})

# `cpack -G DEB` in a build folder makes the Debian package of what is installed above, under
# /usr. Its dependencies are read from the program's libraries by dpkg-shlibdeps (dpkg-dev).
set(CPACK_PACKAGE_NAME taixiu)
set(CPACK_PACKAGE_VENDOR Brontel)
set(CPACK_PACKAGE_CONTACT "Brontel")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tài Xỉu, the casino dice game, offline")
set(CPACK_PACKAGE_DESCRIPTION
    "A dealer shakes three dice under a bowl, seven seats bet chips on 29 doors, the bowl lifts and the winners are paid. Offline, with play gold only; in Vietnamese and English.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
