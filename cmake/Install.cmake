# Where `cmake --install` puts the game, laid out as a desktop expects:
#   bin/taixiu                                   the program (TAIXIU_INSTALL_BINDIR)
#   share/taixiu/assets/                         its art, sounds and texts (TAIXIU_INSTALL_DATADIR)
#   share/applications/<id>.desktop              the menu entry
#   share/metainfo/<id>.metainfo.xml             what software centres show
#   share/icons/hicolor/{scalable,NxN}/apps/     the icon, from the game's own SVG
#   share/man/man6/taixiu.6.gz                   the manual page
#   share/doc/taixiu/                            the licence (copyright) and the changelog
# The game's own files follow CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_DATADIR, so that a package
# can put them where games go (the "package" preset: games/ and share/games/); the menu entry,
# icons, metainfo and manual page stay where desktops and man look, under share/.
# The program finds its assets from its own path (platform::Resources::DefaultRoot), so the
# prefix can be anything: /usr, /usr/local, a folder a package is unpacked into. It uses the
# system's DejaVu fonts (fonts-dejavu-core); none is installed with it.
include(GNUInstallDirs)

set(TAIXIU_APP_ID com.brontel.taixiu)
set(TAIXIU_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
set(TAIXIU_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/taixiu CACHE STRING
    "Where the game's own data goes, under the prefix")
set(TAIXIU_INSTALL_ASSETS ${TAIXIU_INSTALL_DATADIR}/assets)
file(RELATIVE_PATH TAIXIU_ASSETS_FROM_BINARY ${CMAKE_INSTALL_PREFIX}/${TAIXIU_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TAIXIU_INSTALL_ASSETS})
target_compile_definitions(platform PRIVATE TAIXIU_ASSETS_FROM_BINARY="${TAIXIU_ASSETS_FROM_BINARY}")

# A phone build is the SDL activity's native library (docs/ANDROID.md): nothing to install.
if(ANDROID)
  return()
endif()

install(TARGETS taixiu RUNTIME DESTINATION ${TAIXIU_INSTALL_BINDIR})
install(DIRECTORY ${TAIXIU_ASSET_SOURCE_DIR}/ DESTINATION ${TAIXIU_INSTALL_ASSETS}
        PATTERN README.md EXCLUDE)

install(FILES packaging/${TAIXIU_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
configure_file(packaging/${TAIXIU_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/${TAIXIU_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TAIXIU_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# The manual page and the changelog, compressed without a time stamp so that every build of a
# commit gives the same bytes.
find_program(TAIXIU_GZIP gzip REQUIRED)
execute_process(COMMAND date -u -R -d "${TAIXIU_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE TAIXIU_RELEASE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u +%s -d "${TAIXIU_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE TAIXIU_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
set(docs "")
foreach(doc ${CMAKE_SOURCE_DIR}/packaging/taixiu.6 ${CMAKE_BINARY_DIR}/packaging/changelog)
  get_filename_component(name ${doc} NAME)
  set(gz ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${TAIXIU_GZIP} -n -9 -c ${doc} > ${gz}
    DEPENDS ${doc} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Compressing ${name}")
  list(APPEND docs ${gz})
endforeach()
add_custom_target(docs ALL DEPENDS ${docs})
install(FILES ${CMAKE_BINARY_DIR}/packaging/taixiu.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/taixiu)

# The icon is the window's own (assets/sprites/GUI/app_icon.svg); menus that do not draw SVG
# get it rendered at the usual sizes.
set(TAIXIU_ICON_SVG ${TAIXIU_ASSET_SOURCE_DIR}/sprites/GUI/app_icon.svg)
set(TAIXIU_ICON_SIZES 32 48 64 128 256)
install(FILES ${TAIXIU_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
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
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
  list(APPEND icons ${png})
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})

# `cpack -G DEB` in a build folder makes the Debian package of what is installed above, under
# /usr; the "package" preset lays it out as Debian's games are. Its dependencies are read from the
# program's libraries by dpkg-shlibdeps (dpkg-dev). Its time stamps are the commit's
# (packaging/CPackTime.cmake), so that two builds of one commit give the same bytes.
set(CPACK_PACKAGE_NAME taixiu)
set(CPACK_PACKAGE_VENDOR Brontel)
set(CPACK_PACKAGE_CONTACT "Brontel games <taixiu@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tài Xỉu, the casino dice game, and a Tiến Lên card table")
# Debian's control file wants its long description in lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[
A dealer shakes three dice under a bowl, seven seats bet chips on 29 doors,
the bowl lifts and the winners are paid: bet on big or small, on a total, a
face or a triple, against six players of the house.
.
The lobby also seats the player at a Tiến Lên table, the Southern card game,
against three computer players.
.
The game plays offline with play gold only: nothing is bought and nothing
is paid out. It speaks Vietnamese and English.]=])
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://taixiu.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
# A build with debug information gives its symbols to a separate -dbgsym package.
if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
endif()
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/packaging/CPackTime.cmake)
set(CPACK_TAIXIU_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_TAIXIU_RELEASE_EPOCH ${TAIXIU_RELEASE_EPOCH})
include(CPack)
