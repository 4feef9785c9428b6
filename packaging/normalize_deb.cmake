# Read by cpack once it has made the package. Its ar members carry the modes of cpack's
# temporary files, which follow the builder's umask; dpkg-deb packs the same tree again with
# fixed modes, root as owner and every time set to SOURCE_DATE_EPOCH. gzip, because dpkg's
# xz output depends on how many threads compress it.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(tree "${package}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}"
                    COMMAND_ERROR_IS_FATAL ANY)
    # dpkg-deb only lowers later times to SOURCE_DATE_EPOCH; the unpacked folders are new.
    execute_process(COMMAND find "${tree}" -exec touch --no-dereference
                            --date=@$ENV{SOURCE_DATE_EPOCH} {} +
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip -z9 --build "${tree}" "${package}"
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
