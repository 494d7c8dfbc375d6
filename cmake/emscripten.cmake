# Settings for a build with Debian's emscripten (emcmake cmake), included by the top CMakeLists.txt.

# emcc runs Debian's acorn at link time, which a node from elsewhere does not find by itself.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Exceptions caught, which emscripten leaves off by default: the error report catches what a handler
# throws. Its JavaScript-based exceptions, since binaryen 108's Asyncify, which a page that sleeps
# in its boxes needs, aborts on WebAssembly's own (-fwasm-exceptions).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Bulk memory (every browser and node of the last years): the sprites' row copies and fills become
# single instructions instead of byte loops.
add_compile_options(-mbulk-memory)
add_link_options(-mbulk-memory)

# The programs run by node from a command line, crumblet-verify and the tests: built for node alone,
# their module compiled as it is read from its file (node 18 and later would otherwise fetch it, and
# fetch takes no file path); the host's files as they are, for the recordings they read and write;
# memory that grows as a long game needs; and the runtime ended with main, so that buffered output
# is flushed and main's status is the exit status. A page in a browser links none of these.
set(CRUMBLET_NODE_LINK_OPTIONS -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1)

# The page's code as it sleeps in its loop and in every box (Asyncify, which rewrites whatever may
# reach a sleep, indirect calls included): the page links with these, and so does the frame's
# benchmark, so that it times the code the page runs.
set(CRUMBLET_PAGE_CODE_OPTIONS -sASYNCIFY "-sASYNCIFY_IMPORTS=['crumblet_page_wait']" -sASYNCIFY_STACK_SIZE=65536)
