# The browser build: emscripten, with SDL2, its image, font and sound libraries, FreeType and
# nettle built from Debian's source packages into TAIXIU_WEB_PREFIX by scripts/web.sh, and the
# game's page, script, code and packed assets written to the build folder.
set(TAIXIU_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the libraries built for the web")
if(NOT EXISTS "${TAIXIU_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No SDL2 built for the web under '${TAIXIU_WEB_PREFIX}': run scripts/web.sh")
endif()
set(web_lib "${TAIXIU_WEB_PREFIX}/lib")
# What the C++ library of this emscripten names otherwise.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/compat")
# Its coroutine support still warns under the draft name that web/compat/coroutine maps.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The names the desktop's packages give, so that the layers link the same way on both.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE "${TAIXIU_WEB_PREFIX}/include/SDL2"
                                                     "${TAIXIU_WEB_PREFIX}/include")
target_link_libraries(PkgConfig::SDL2 INTERFACE
  ${web_lib}/libSDL2_ttf.a ${web_lib}/libfreetype.a ${web_lib}/libSDL2_image.a
  ${web_lib}/libSDL2_mixer.a ${web_lib}/libSDL2.a)
add_library(PkgConfig::NETTLE INTERFACE IMPORTED)
target_include_directories(PkgConfig::NETTLE INTERFACE "${TAIXIU_WEB_PREFIX}/include")
target_link_libraries(PkgConfig::NETTLE INTERFACE ${web_lib}/libnettle.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${TAIXIU_WEB_PREFIX}/include")
# A page served without cross-origin isolation has no threads: the game runs their work in its
# frames (platform/Threads.h).
add_library(Threads::Threads INTERFACE IMPORTED)

# Makes the program `target` the page: web/index.html beside index.js, index.wasm and index.data,
# the assets packed at /assets, where the game looks for them first. (emscripten's own page
# output is not used: Debian's 3.1.6 fails to minify it.)
function(taixiu_web_page target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".js")
  target_sources(${target} PRIVATE "${CMAKE_SOURCE_DIR}/web/compat/getrandom.cpp")
  # The page's file system holds the assets at /assets, which the game finds from its folder.
  target_compile_definitions(platform PRIVATE TAIXIU_ASSETS_FROM_BINARY="assets")
  set(web_src "${CMAKE_SOURCE_DIR}/web")
  target_link_options(${target} PRIVATE
    "SHELL:--pre-js ${web_src}/pre.js"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/assets@/assets"
    -lidbfs.js
    # SDL's browser parts call these from emscripten's library, which leaves them out unless asked
    # (a file, as their names start with "$"): the sound resumes at the first tap or key, as
    # browsers allow no sooner.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_src}/library-funcs.json"
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${web_src}/pre.js")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${web_src}/index.html" "${CMAKE_BINARY_DIR}/index.html")
endfunction()
