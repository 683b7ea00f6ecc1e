# The game's version, worked out at every build (cmake -P) so that a new commit shows without a
# new configure:
#   a clone at or after a tag vX.Y      X.Y, or X.Y-N-gHASH past it, with -dirty for local changes
#   a clone without such a tag          PROJECT_VERSION-gHASH, with -dirty for local changes
#   a source tree without git           PROJECT_VERSION
# Writes OUTPUT, a C++ file defining app::BuildVersion(), only when the text changes.
#
#   cmake -DSOURCE_DIR=<tree> -DPROJECT_VERSION=<x.y> -DOUTPUT=<file.cpp> -P BuildVersion.cmake
foreach(variable SOURCE_DIR PROJECT_VERSION OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "BuildVersion.cmake needs -D${variable}=...")
  endif()
endforeach()

set(version ${PROJECT_VERSION})
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} describe --tags --match "v[0-9]*" --dirty
                  OUTPUT_VARIABLE tagged OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE no_tag
                  ERROR_QUIET)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} describe --always --abbrev=7 --dirty
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE no_commit
                  ERROR_QUIET)
  if(no_tag EQUAL 0)
    string(REGEX REPLACE "^v" "" version "${tagged}")
  elseif(no_commit EQUAL 0)
    set(version "${PROJECT_VERSION}-g${commit}")
  endif()
endif()

set(text "// Written at build time by cmake/BuildVersion.cmake.\n#include \"app/Options.h\"\n\n")
string(APPEND text "const char* app::BuildVersion() { return \"${version}\"; }\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} previous)
endif()
if(NOT previous STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
