# The layers of the game and the include roots that keep them apart.
#
# Every layer compiles against include roots made of links in the build tree: a layer's root holds links
# to its own folders only, and a target sees its own root and the roots of the layers it links. A header
# of a higher layer is therefore not found at all, and third-party headers that belong to the platform
# (SDL, GL, SQLite, curl, fontconfig) are shadowed everywhere else by headers that stop the compile.

set(LANEHOP_LAYER_DIR ${CMAKE_BINARY_DIR}/layers)

# lanehop_layer_root(<layer> <folder under src/>...): the include root of one layer.
function(lanehop_layer_root layer)
  set(root ${LANEHOP_LAYER_DIR}/${layer})
  foreach(folder ${ARGN})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  set(LANEHOP_ROOT_${layer} ${root} PARENT_SCOPE)
endfunction()

# lanehop_write_if_changed(<file> <text>...): leaves the file alone when it already says that, so
# nothing rebuilds at every configure.
function(lanehop_write_if_changed path)
  string(CONCAT text ${ARGN})
  set(old "")
  if(EXISTS ${path})
    file(READ ${path} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${path} "${text}")
  endif()
endfunction()

# Headers only src/platform/ may include, each replaced outside it by one that says so.
set(LANEHOP_PLATFORM_ONLY_HEADERS
  SDL.h SDL2/SDL.h SDL_mixer.h SDL2/SDL_mixer.h SDL_ttf.h SDL2/SDL_ttf.h SDL_image.h SDL2/SDL_image.h
  SDL_opengl.h SDL2/SDL_opengl.h SDL_events.h SDL2/SDL_events.h SDL_video.h SDL2/SDL_video.h
  epoxy/gl.h epoxy/egl.h epoxy/glx.h GL/gl.h GL/glext.h GLES3/gl3.h EGL/egl.h
  sqlite3.h curl/curl.h fontconfig/fontconfig.h)
set(LANEHOP_FENCE_DIR ${LANEHOP_LAYER_DIR}/fence)
foreach(header ${LANEHOP_PLATFORM_ONLY_HEADERS})
  lanehop_write_if_changed(${LANEHOP_FENCE_DIR}/${header}
    "// Only the platform library talks to this one: use or extend a platform interface instead.\n"
    "#error \"<${header}> may be included only in src/platform/ (render, audio, input, store, ui, window, sdk, http)\"\n")
endforeach()

# lanehop_no_climbing(<files>...): an include that climbs out of its folder ("../") would get round the
# roots, so none is allowed.
function(lanehop_no_climbing)
  foreach(file ${ARGN})
    file(STRINGS ${file} climbing REGEX "^[ \t]*#[ \t]*include[ \t]*\"\\.\\./")
    if(climbing)
      message(FATAL_ERROR "${file}: includes are written from src/, never with \"../\"")
    endif()
  endforeach()
endfunction()

# lanehop_fence(<target>): the target may not include the platform's third-party headers.
function(lanehop_fence target)
  target_include_directories(${target} BEFORE PRIVATE ${LANEHOP_FENCE_DIR})
endfunction()

# lanehop_header_check(<name> <link target> <fenced: ON|OFF> <headers>...): every header compiles on its
# own as the first include of an otherwise empty unit, with the include roots of its layer.
function(lanehop_header_check name link_target fenced)
  set(units)
  foreach(header ${ARGN})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${header})
    string(REGEX REPLACE "[/.]" "_" stem ${rel})
    set(unit ${CMAKE_BINARY_DIR}/header_check/${name}/${stem}.cpp)
    lanehop_write_if_changed(${unit} "#include \"${rel}\"  // must compile with nothing before it\n")
    list(APPEND units ${unit})
  endforeach()
  add_library(${name} OBJECT ${units})
  target_link_libraries(${name} PRIVATE ${link_target})
  if(fenced)
    lanehop_fence(${name})
  endif()
endfunction()
