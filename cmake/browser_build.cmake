# What a build for the browser needs: size over speed across the whole program, the tool's
# exceptions caught, and the unit tests run under node with GoogleTest built for the page's
# machine.

add_compile_options(-Oz -flto -fexceptions)
add_link_options(-Oz -flto -fexceptions "SHELL:-s ALLOW_MEMORY_GROWTH=1")

if(BUILD_TESTING)
    # Under node, whose fetch() the code emscripten 3.1.6 writes takes for a browser's: it
    # then fetches its own .wasm as a URL, and fails.
    find_program(NODE node REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${NODE} --no-experimental-fetch)
    # Listing a test binary's cases runs it; under node that waits for the test run itself.
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
