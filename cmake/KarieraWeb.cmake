# The browser build's program (emcmake, Debian's emscripten). Two kinds, by KARIERA_BUILD_SDL:
#   ON:  the page's module, kariera.js + .wasm + .data: the window in a canvas, the assets and fonts
#        packed from KARIERA_WEB_DATA (a folder laid out as the module's file system sees it), the
#        saved game's folder kept in IndexedDB;
#   OFF: the driver for node, which reads and writes the real file system (scripts, data folders).
# Exceptions are caught (the game's errors are exceptions), so every object is built with them.

set(KARIERA_WEB_DATA "" CACHE PATH "Folder packed into the page's kariera.data, as its file system root")

function(kariera_web_program target)
  set(web_dir ${PROJECT_SOURCE_DIR}/web)
  set(options -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
              -sEXPORTED_RUNTIME_METHODS=ccall)
  if(KARIERA_BUILD_SDL)
    if(NOT KARIERA_WEB_DATA)
      message(FATAL_ERROR "the page needs KARIERA_WEB_DATA (scripts/web.sh makes it)")
    endif()
    # SDL's audio needs two library functions that the linker does not see it call (the library
    # file names them).
    list(APPEND options -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
         -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=kariera_sdl_audio --js-library ${web_dir}/kariera-library.js
         --pre-js ${web_dir}/kariera-pre.js --preload-file ${KARIERA_WEB_DATA}@/)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web_dir}/kariera-pre.js
                                                            ${web_dir}/kariera-library.js)
  else()
    # Compiled at once from the file: node 20 would fetch() the .wasm as a URL, which fails.
    list(APPEND options -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0
         --pre-js ${web_dir}/kariera-node-pre.js)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web_dir}/kariera-node-pre.js)
  endif()
  target_link_options(${target} PRIVATE ${options})
  set_target_properties(${target} PROPERTIES SUFFIX .js)
endfunction()
