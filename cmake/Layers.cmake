# Layers: libraries built from folders of the source tree, each of which sees only the headers of
# its own folders and of the layers it depends on. A header of any other folder is not found,
# so an include that points the wrong way fails to build:
#
#   fatal error: platform/ui/Image.h: No such file or directory
#
#   taixiu_layer(NAME <target> FOLDERS <folder>... [DEPENDS <layer>...] [LINK <target>...]
#                [EXCLUDE <file>...])
#
# FOLDERS are paths from the repository root ("platform", "platform/ui", "TaiXiu"); every *.cpp
# under them builds the library. A folder inside another layer's folder belongs to that other
# layer: platform/ui is platform_ui's, not platform's. DEPENDS names the layers whose headers
# this one may include (and, through them, theirs); LINK adds other targets, such as packages.
# Both are public: whatever links a layer sees what the layer sees. EXCLUDE names sources (paths
# from the root) that stay out of the library, such as a program's main().
#
# Headers are included by their path from the root, "platform/ui/Image.h". A layer's include
# folder is build/<preset>/layers/<target>: symbolic links that rebuild the paths of its own
# folders and nothing else (a folder that holds another layer's folder becomes a real folder of
# links to its files and to the subfolders that are not another layer's). Layers may be declared
# in any order; their sources and include folders are set up at the end of the top-level
# CMakeLists.txt, once every layer is known. Not checked: a path relative to the including file
# ("../ui/Image.h"), which the compiler looks up beside that file first.
#
# Example, for a game folder that may use the engine and the screen parts:
#   taixiu_layer(NAME protocol FOLDERS Protocol DEPENDS platform platform_ui)

function(taixiu_layer)
  cmake_parse_arguments(PARSE_ARGV 0 LAYER "" "NAME" "FOLDERS;DEPENDS;LINK;EXCLUDE")
  if(NOT LAYER_NAME OR NOT LAYER_FOLDERS OR LAYER_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "taixiu_layer(NAME <target> FOLDERS <folder>... [DEPENDS ...] [LINK ...])")
  endif()
  get_property(claimed GLOBAL PROPERTY TAIXIU_LAYER_FOLDERS)
  foreach(folder ${LAYER_FOLDERS})
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${folder})
      message(FATAL_ERROR "Layer ${LAYER_NAME}: there is no folder ${folder}")
    endif()
    if(folder IN_LIST claimed)
      message(FATAL_ERROR "Layer ${LAYER_NAME}: ${folder} already belongs to another layer")
    endif()
  endforeach()
  add_library(${LAYER_NAME} STATIC)
  target_link_libraries(${LAYER_NAME} PUBLIC ${LAYER_DEPENDS} ${LAYER_LINK})
  set_property(GLOBAL APPEND PROPERTY TAIXIU_LAYERS ${LAYER_NAME})
  set_property(GLOBAL APPEND PROPERTY TAIXIU_LAYER_FOLDERS ${LAYER_FOLDERS})
  set_property(GLOBAL PROPERTY TAIXIU_LAYER_${LAYER_NAME}_FOLDERS ${LAYER_FOLDERS})
  set_property(GLOBAL PROPERTY TAIXIU_LAYER_${LAYER_NAME}_DEPENDS ${LAYER_DEPENDS})
  set(excluded "")
  foreach(file ${LAYER_EXCLUDE})
    list(APPEND excluded ${CMAKE_SOURCE_DIR}/${file})
  endforeach()
  set_property(GLOBAL PROPERTY TAIXIU_LAYER_${LAYER_NAME}_EXCLUDE ${excluded})
  get_property(scheduled GLOBAL PROPERTY TAIXIU_LAYERS_SCHEDULED)
  if(NOT scheduled)
    set_property(GLOBAL PROPERTY TAIXIU_LAYERS_SCHEDULED TRUE)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _taixiu_finish_layers)
  endif()
endfunction()

# Whether `path` lies inside `folder` (not `folder` itself).
function(_taixiu_inside path folder result)
  string(FIND "${path}" "${folder}/" at)
  if(at EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Rebuilds `source` at `mirror` from symbolic links, leaving out the folders listed in `skip`.
function(_taixiu_mirror source mirror skip)
  set(nested "")
  foreach(folder ${skip})
    _taixiu_inside(${folder} ${source} inside)
    if(inside)
      list(APPEND nested ${folder})
    endif()
  endforeach()
  get_filename_component(parent ${mirror} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT nested)
    file(CREATE_LINK ${source} ${mirror} SYMBOLIC)
    return()
  endif()
  file(MAKE_DIRECTORY ${mirror})
  # Re-globbed at every build, so that a header added here gets its link.
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${source}/*)
  foreach(entry ${entries})
    get_filename_component(name ${entry} NAME)
    if(entry IN_LIST nested)
      continue()
    elseif(IS_DIRECTORY ${entry})
      _taixiu_mirror(${entry} ${mirror}/${name} "${nested}")
    else()
      file(CREATE_LINK ${entry} ${mirror}/${name} SYMBOLIC)
    endif()
  endforeach()
endfunction()

function(_taixiu_finish_layers)
  get_property(layers GLOBAL PROPERTY TAIXIU_LAYERS)
  get_property(claimed GLOBAL PROPERTY TAIXIU_LAYER_FOLDERS)
  set(placeholder ${CMAKE_BINARY_DIR}/layers/empty.cpp)
  # Written only when it differs, so that configuring again rebuilds nothing.
  file(CONFIGURE OUTPUT ${placeholder} CONTENT "// A layer with headers only still makes a library.\n")
  foreach(layer ${layers})
    get_property(folders GLOBAL PROPERTY TAIXIU_LAYER_${layer}_FOLDERS)
    get_property(depends GLOBAL PROPERTY TAIXIU_LAYER_${layer}_DEPENDS)
    get_property(excluded GLOBAL PROPERTY TAIXIU_LAYER_${layer}_EXCLUDE)
    foreach(dependency ${depends})
      if(NOT dependency IN_LIST layers)
        message(FATAL_ERROR "Layer ${layer} depends on ${dependency}, which is not a layer: "
                            "name it under LINK")
      endif()
    endforeach()
    # The folders of other layers inside this one's, as absolute paths.
    set(others "")
    foreach(other ${claimed})
      foreach(folder ${folders})
        _taixiu_inside(${other} ${folder} inside)
        if(inside)
          list(APPEND others ${CMAKE_SOURCE_DIR}/${other})
        endif()
      endforeach()
    endforeach()

    set(sources "")
    foreach(folder ${folders})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
      foreach(source ${found})
        set(theirs FALSE)
        foreach(other ${others})
          _taixiu_inside(${source} ${other} inside)
          if(inside)
            set(theirs TRUE)
          endif()
        endforeach()
        if(NOT theirs AND NOT source IN_LIST excluded)
          list(APPEND sources ${source})
        endif()
      endforeach()
    endforeach()
    if(NOT sources)
      set(sources ${placeholder})
    endif()
    target_sources(${layer} PRIVATE ${sources})

    set(view ${CMAKE_BINARY_DIR}/layers/${layer})
    file(REMOVE_RECURSE ${view})
    foreach(folder ${folders})
      _taixiu_mirror(${CMAKE_SOURCE_DIR}/${folder} ${view}/${folder} "${others}")
    endforeach()
    target_include_directories(${layer} PUBLIC ${view})
  endforeach()
endfunction()
