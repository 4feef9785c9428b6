# Writes PAGE/service-worker.js from TEMPLATE: the page's files to keep, and a name for
# their cache that changes with any of them. The JavaScript fallback is kept only where a
# page runs on it, so that the others never fetch it.
# Usage: cmake -DPAGE=folder -DTEMPLATE=service-worker.js.in -P make_service_worker.cmake
file(GLOB files RELATIVE ${PAGE} ${PAGE}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(hashes "")
set(files_list "\"./\"")
set(on_demand "dezimalbruch-fallback.js")
foreach(file IN LISTS files)
    file(SHA256 ${PAGE}/${file} hash)
    string(APPEND hashes "${hash} ${file}\n")
    if(NOT file STREQUAL on_demand)
        string(APPEND files_list ", \"${file}\"")
    endif()
endforeach()
string(SHA256 files_hash "${hashes}")
string(SUBSTRING ${files_hash} 0 16 files_hash)
configure_file(${TEMPLATE} ${PAGE}/service-worker.js @ONLY)
