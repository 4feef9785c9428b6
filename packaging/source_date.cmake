# Read by cpack: without a SOURCE_DATE_EPOCH from the builder, the package's times are
# those of the changelog's newest entry.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_DEZIMALBRUCH_SOURCE_DATE_EPOCH}")
endif()
