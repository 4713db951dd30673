# Run by CPack on the staged tree, before it is packed. It does to the programs and the controls what
# Debian's own tools do: strips the sections that no one reads at run time, and adds to the package's
# Depends the packages of the libraries they link, as dpkg-shlibdeps finds them.

file(GLOB_RECURSE staged LIST_DIRECTORIES false RELATIVE ${CPACK_TEMPORARY_DIRECTORY} ${CPACK_TEMPORARY_DIRECTORY}/*)
set(binaries)
foreach(file IN LISTS staged)
    set(path ${CPACK_TEMPORARY_DIRECTORY}/${file})
    if(NOT IS_SYMLINK ${path})
        file(READ ${path} magic LIMIT 4 HEX)
        if(magic STREQUAL "7f454c46")
            list(APPEND binaries ${file})
            execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${path}
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()
    endif()
endforeach()
if(NOT binaries)
    message(FATAL_ERROR "No program was staged in ${CPACK_TEMPORARY_DIRECTORY}")
endif()

# dpkg-shlibdeps wants to stand in a source tree, and to find the package's root by its DEBIAN folder. Both
# lie outside what is packed.
set(scratch ${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps)
file(REMOVE_RECURSE ${scratch})
file(WRITE ${scratch}/debian/control "")
file(MAKE_DIRECTORY ${scratch}/root/DEBIAN)
file(CREATE_LINK ${CPACK_TEMPORARY_DIRECTORY}/usr ${scratch}/root/usr SYMBOLIC)
list(TRANSFORM binaries PREPEND root/)
execute_process(
    COMMAND dpkg-shlibdeps -O --ignore-missing-info ${binaries}
    WORKING_DIRECTORY ${scratch}
    OUTPUT_VARIABLE found
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "^shlibs:Depends=" "" found "${found}")
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${found}")
message(STATUS "Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
