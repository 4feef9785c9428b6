# The page for the browser, in ${CMAKE_BINARY_DIR}/page, the folder to serve: the program
# compiled to WebAssembly with Qt's loader, a page of its own, the web app manifest, the
# icons, and a service worker that keeps them all for offline use.

# Qt's German texts, which the desktop program reads from Qt's folder.
find_file(DEZIMALBRUCH_QT_GERMAN_CATALOGUE qtbase_de.qm PATHS /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set_source_files_properties(${DEZIMALBRUCH_QT_GERMAN_CATALOGUE}
                            PROPERTIES QT_RESOURCE_ALIAS qtbase_de.qm)
qt_add_resources(main_window qt_german_texts PREFIX /translations
                 FILES ${DEZIMALBRUCH_QT_GERMAN_CATALOGUE} OPTIONS --format-version 1)

# The tool's errors are exceptions, caught in the application object. Qt's link options
# turn catching off, and a later -s wins over -fexceptions: out with it.
# Should a Qt release spell the option otherwise, every error would end the page instead.
set(qt_no_catching "SHELL:-s DISABLE_EXCEPTION_CATCHING=1")
get_target_property(qt_link_options Qt6::Platform INTERFACE_LINK_OPTIONS)
if(NOT qt_no_catching IN_LIST qt_link_options)
    message(FATAL_ERROR "Qt's link options no longer hold \"${qt_no_catching}\", which this "
                        "build removes so that the tool's errors are caught: ${qt_link_options}")
endif()
list(REMOVE_ITEM qt_link_options "${qt_no_catching}")
set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${qt_link_options}")

set(page ${CMAKE_BINARY_DIR}/page)
set(page_icons ${CMAKE_CURRENT_BINARY_DIR}/page_icons)
add_custom_command(
    OUTPUT ${page}/icon-192.png ${page}/icon-512.png
    COMMAND render_icons ${CMAKE_CURRENT_SOURCE_DIR}/icons/dezimalbruch.svg ${page_icons}
            ${application_id} 192 512
    COMMAND ${CMAKE_COMMAND} -E copy ${page_icons}/192x192/${application_id}.png
            ${page}/icon-192.png
    COMMAND ${CMAKE_COMMAND} -E copy ${page_icons}/512x512/${application_id}.png
            ${page}/icon-512.png
    DEPENDS render_icons icons/dezimalbruch.svg
    COMMENT "Rendering the page's icons")
configure_file(browser/index.html.in ${page}/index.html @ONLY)
configure_file(browser/manifest.webmanifest ${page}/manifest.webmanifest COPYONLY)
configure_file(icons/dezimalbruch.svg ${page}/dezimalbruch.svg COPYONLY)
configure_file(${QT6_INSTALL_PREFIX}/plugins/platforms/qtloader.js ${page}/qtloader.js COPYONLY)

set(program_files ${page}/dezimalbruch.js ${page}/dezimalbruch.wasm)
add_custom_command(
    OUTPUT ${program_files}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:dezimalbruch>
            $<TARGET_FILE_DIR:dezimalbruch>/dezimalbruch.wasm ${page}
    DEPENDS dezimalbruch
    COMMENT "Putting the program into the page")
add_custom_command(
    OUTPUT ${page}/service-worker.js
    COMMAND ${CMAKE_COMMAND} -DPAGE=${page}
            -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/browser/service-worker.js.in
            -P ${CMAKE_CURRENT_SOURCE_DIR}/browser/make_service_worker.cmake
    DEPENDS ${program_files} ${page}/icon-192.png ${page}/icon-512.png
            ${page}/index.html ${page}/manifest.webmanifest ${page}/dezimalbruch.svg
            ${page}/qtloader.js browser/service-worker.js.in browser/make_service_worker.cmake
    COMMENT "Writing the page's service worker")
add_custom_target(browser_page ALL DEPENDS ${page}/service-worker.js)
