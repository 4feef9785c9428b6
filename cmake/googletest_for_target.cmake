# GoogleTest for a build whose programs run on another machine than the build's (Windows,
# the browser): compiled from the sources Debian installs, with the project's toolchain and
# options. Their tests run under an emulator (Wine, node), which
# CMAKE_CROSSCOMPILING_EMULATOR names.

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
if(EMSCRIPTEN)
    # The page's machine is built without threads.
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
endif()
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Listing a test program's cases runs it; under an emulator that waits for the test run
# itself, so they are listed when the tests run.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
