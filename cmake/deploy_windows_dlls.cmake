# Copies into a folder every DLL that the given Windows binaries import, directly or through
# one another, taken from the given library folders. The DLLs Windows itself provides are
# left out: those that Wine's builds of them stand in for. A DLL found in neither place
# fails the deployment, so that nothing missing goes unnoticed.
#
# With STRIP, the deployed DLLs and the given binaries lose their symbols and debug
# information, as installed programs do.
#
# cmake -DOBJDUMP=... -DBINARIES="a.exe;b.dll" -DLIBRARY_DIRS="..." -DSYSTEM_DIR=...
#       -DDESTINATION=... [-DSTRIP=...] -P deploy_windows_dlls.cmake
cmake_minimum_required(VERSION 3.25)

# Windows looks DLLs up by name without regard to case; the folders here are on Linux.
function(index_folder folder)
    file(GLOB dlls "${folder}/*.dll")
    foreach(dll IN LISTS dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" key)
        if(NOT DEFINED "dll_${key}")
            set("dll_${key}" "${dll}" PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

function(imports_of binary result)
    execute_process(COMMAND "${OBJDUMP}" -p "${binary}" OUTPUT_VARIABLE dump
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${dump}")
    list(TRANSFORM lines REPLACE "DLL Name: " "")
    list(TRANSFORM lines TOLOWER)
    set(${result} ${lines} PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS LIBRARY_DIRS)
    index_folder("${folder}")
endforeach()
file(GLOB system_dlls RELATIVE "${SYSTEM_DIR}" "${SYSTEM_DIR}/*.dll")
list(TRANSFORM system_dlls TOLOWER)

set(pending ${BINARIES})
set(seen)
set(deployed)
while(pending)
    list(POP_FRONT pending binary)
    imports_of("${binary}" imports)
    foreach(name IN LISTS imports)
        if(name IN_LIST seen)
            continue()
        endif()
        list(APPEND seen "${name}")
        if(DEFINED "dll_${name}")
            list(APPEND deployed "${dll_${name}}")
            list(APPEND pending "${dll_${name}}")
        elseif(NOT name IN_LIST system_dlls AND NOT name MATCHES "^(api|ext)-ms-")
            message(FATAL_ERROR "${binary} imports ${name}, which is neither among the "
                                "libraries (${LIBRARY_DIRS}) nor part of Windows")
        endif()
    endforeach()
endwhile()

list(SORT deployed)
foreach(dll IN LISTS deployed)
    message(STATUS "Deploying ${dll}")
endforeach()
file(COPY ${deployed} DESTINATION "${DESTINATION}")

if(STRIP)
    set(copies)
    foreach(dll IN LISTS deployed)
        get_filename_component(name "${dll}" NAME)
        list(APPEND copies "${DESTINATION}/${name}")
    endforeach()
    execute_process(COMMAND "${STRIP}" --strip-unneeded ${copies} ${BINARIES}
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
