# What a build for Windows from Linux needs beyond the toolchain: tests that run under
# Wine (with GoogleTest compiled for the target by googletest_for_target.cmake), and the
# DLLs the program needs found from its imports.

# Where the DLLs come from: Qt's and the MinGW runtime's folders.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE libstdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE winpthread_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
set(DEZIMALBRUCH_WINDOWS_DLL_DIRS)
if(DEZIMALBRUCH_BUILD_GUI)
    get_filename_component(DEZIMALBRUCH_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)
    list(APPEND DEZIMALBRUCH_WINDOWS_DLL_DIRS ${DEZIMALBRUCH_QT_PREFIX}/bin)
endif()
foreach(dll IN ITEMS ${libstdcxx_dll} ${winpthread_dll})
    get_filename_component(folder ${dll} DIRECTORY)
    list(APPEND DEZIMALBRUCH_WINDOWS_DLL_DIRS ${folder})
endforeach()
list(REMOVE_DUPLICATES DEZIMALBRUCH_WINDOWS_DLL_DIRS)

# Tests run under Wine, through a wrapper that finds those DLLs and passes on the QT_*
# variables that tests set (Wine hides them from Windows programs). It keeps its own Wine
# prefix inside the build folder.
list(TRANSFORM DEZIMALBRUCH_WINDOWS_DLL_DIRS PREPEND "Z:" OUTPUT_VARIABLE wine_dll_path)
string(REPLACE "/" "\\" wine_dll_path "${wine_dll_path}")  # a list: one string with ";"
set(wine_prefix ${CMAKE_BINARY_DIR}/wine-prefix)
configure_file(${PROJECT_SOURCE_DIR}/tools/windows/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)

# The deployed DLLs are found from the imports of the program and its plugins
# (deploy_windows_dlls.cmake); Wine's builds of the Windows system DLLs tell which Windows provides.
find_program(MINGW_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
find_path(DEZIMALBRUCH_WINDOWS_SYSTEM_DLL_DIR kernel32.dll
          PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows /usr/lib/wine/x86_64-windows
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

if(DEZIMALBRUCH_BUILD_GUI)
    # Qt's German texts; the Qt built for Windows has no catalogues of its own.
    find_file(DEZIMALBRUCH_QT_GERMAN_CATALOGUE qtbase_de.qm PATHS /usr/share/qt6/translations
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

    # Programs run from the build folder (all in its top, as qt_standard_project_setup()
    # puts them there on Windows) find Qt's plugins in its prefix and Qt's German catalogue
    # where Debian keeps it, as the deployed program finds both beside itself.
    get_filename_component(catalogue_folder ${DEZIMALBRUCH_QT_GERMAN_CATALOGUE} DIRECTORY)
    file(WRITE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/qt.conf
         "[Paths]\nPrefix = Z:${DEZIMALBRUCH_QT_PREFIX}\nTranslations = Z:${catalogue_folder}\n")
endif()
