# Fails unless the newest changelog entry and the newest AppStream release both name
# VERSION, on the same date.
# cmake -DVERSION=... -DCHANGELOG=... -DMETAINFO=... -P check_release_history.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/release_history.cmake)

read_newest_changelog_entry(${CHANGELOG} changelog_version changelog_date epoch)
file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\" date=\"([^\"]+)\"")
    message(FATAL_ERROR "${METAINFO} names no release")
endif()
set(metainfo_version ${CMAKE_MATCH_1})
set(metainfo_date ${CMAKE_MATCH_2})

if(NOT changelog_version STREQUAL VERSION OR NOT metainfo_version STREQUAL VERSION)
    message(FATAL_ERROR "The project is version ${VERSION}; the changelog's newest entry is "
                        "${changelog_version}, the metainfo's newest release ${metainfo_version}")
endif()
if(NOT changelog_date STREQUAL metainfo_date)
    message(FATAL_ERROR "Version ${VERSION} is dated ${changelog_date} in the changelog and "
                        "${metainfo_date} in the metainfo")
endif()
message(STATUS "Version ${VERSION} of ${changelog_date} in the changelog and the metainfo")
