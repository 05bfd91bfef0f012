# The web build (emscripten). CMake knows no whole-archive link for it; its linker, wasm-ld, has
# the usual flags.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The web build's page: links a target into index.html, index.js, index.wasm and index.data (the
# assets), with the page's own shell and script from app/web.
function(ink_web_app target)
  set(web ${PROJECT_SOURCE_DIR}/app/web)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX .html)
  target_link_options(${target} PRIVATE
    -fexceptions
    # SDL2 comes from our own build, not emscripten's port (which would download it).
    -sUSE_SDL=0
    # The audio of SDL2's web backend calls these from its JS; nothing else keeps them.
    # (The list is in a file: its names start with a $, which the build tools would expand.)
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library_funcs.json
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=134217728
    -sENVIRONMENT=web
    -sMINIFY_HTML=0
    "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"FS\",\"ENV\"]"
    -lidbfs.js
    --shell-file ${web}/shell.html
    --pre-js ${web}/page.js
    --preload-file ${PROJECT_SOURCE_DIR}/assets@/assets
    --exclude-file ${PROJECT_SOURCE_DIR}/assets/README.md)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/shell.html ${web}/page.js
    ${web}/library_funcs.json)
endfunction()
