# Read by cpack before it packs: the package's time stamps are those of the commit it is built
# from (or of the release day outside a clone), unless SOURCE_DATE_EPOCH is given already.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch ${CPACK_TAIXIU_RELEASE_EPOCH})
  find_package(Git QUIET)
  if(GIT_FOUND AND EXISTS ${CPACK_TAIXIU_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CPACK_TAIXIU_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE no_commit ERROR_QUIET)
    if(no_commit EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
      set(epoch ${commit_time})
    endif()
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
