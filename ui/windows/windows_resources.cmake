# The program as Windows knows it: the icon MAINICON at 16 to 256 pixels and the version
# information, both inside the executable; and the folder it runs from, with the Qt DLLs,
# plugins and catalogue it needs.

find_program(ICOTOOL icotool REQUIRED)
set(icon_file ${CMAKE_CURRENT_BINARY_DIR}/dezimalbruch.ico)
set(small_icons)
foreach(size 16 24 32 48 64 128)
    list(APPEND small_icons ${icon_dir}/${size}x${size}/${application_id}.png)
endforeach()
# The 256-pixel image stays PNG-compressed inside the file, as Windows expects.
add_custom_command(
    OUTPUT ${icon_file}
    COMMAND ${ICOTOOL} --create --output=${icon_file} ${small_icons}
            --raw=${icon_dir}/256x256/${application_id}.png
    DEPENDS ${icon_pngs}
    COMMENT "Packing the icon for Windows")

configure_file(windows/dezimalbruch.rc.in dezimalbruch.rc @ONLY)
target_sources(dezimalbruch PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/dezimalbruch.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/dezimalbruch.rc
                            PROPERTIES OBJECT_DEPENDS ${icon_file})

# The deployable folder: the program at its top, its plugins, and every DLL that these
# import, found from their import tables rather than listed by hand.
install(TARGETS dezimalbruch RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin LIBRARY DESTINATION platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin LIBRARY DESTINATION styles)
install(CODE "
    set(OBJDUMP [[${MINGW_OBJDUMP}]])
    set(STRIP [[${CMAKE_STRIP}]])
    set(LIBRARY_DIRS [[${DEZIMALBRUCH_WINDOWS_DLL_DIRS}]])
    set(SYSTEM_DIR [[${DEZIMALBRUCH_WINDOWS_SYSTEM_DLL_DIR}]])
    set(DESTINATION \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(BINARIES
        \"\${DESTINATION}/$<TARGET_FILE_NAME:dezimalbruch>\"
        \"\${DESTINATION}/platforms/$<TARGET_FILE_NAME:Qt6::QWindowsIntegrationPlugin>\"
        \"\${DESTINATION}/styles/$<TARGET_FILE_NAME:Qt6::QWindowsVistaStylePlugin>\")
    include([[${PROJECT_SOURCE_DIR}/cmake/deploy_windows_dlls.cmake]])
")
install(FILES windows/qt.conf DESTINATION .)
# Qt's German catalogue: Debian's, made for the same Qt version.
install(FILES ${DEZIMALBRUCH_QT_GERMAN_CATALOGUE} DESTINATION translations)
