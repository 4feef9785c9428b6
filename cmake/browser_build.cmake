# What a build for the browser needs: size over speed across the whole program, the tool's
# exceptions caught, and the unit tests run under node (GoogleTest is built for the page's
# machine by googletest_for_target.cmake).

add_compile_options(-Oz -flto -fexceptions)
add_link_options(-Oz -flto -fexceptions "SHELL:-s ALLOW_MEMORY_GROWTH=1")

if(BUILD_TESTING)
    # Under node, whose fetch() the code emscripten 3.1.6 writes takes for a browser's: it
    # then fetches its own .wasm as a URL, and fails.
    find_program(NODE node REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${NODE} --no-experimental-fetch)
endif()
