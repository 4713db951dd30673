# How everything is compiled and linked, and where it lands.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# What ships with the program is found from the executable, so all of it lies in one folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(DUZO_INSTALL_DIR lib/kestros-duzo)

# -fPIC everywhere lets programs and plugins share libraries and precompiled headers.
# Designated initializers that leave members at their defaults are the house style.
add_compile_options(-fPIC -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

# GCC for Windows lets a caller keep values in registers across a call to an inline function, trusting what
# this file's copy of the function clobbers; but the linker keeps one copy of it from any file, such as a
# test's that is not optimised, and that copy may clobber more.
if(WIN32)
    add_compile_options(-fno-ipa-ra)
endif()

option(DUZO_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(DUZO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# mold links ELF alone; Windows programs are linked by the compiler's own linker.
if(NOT WIN32)
    find_program(MOLD mold)
    if(MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()
add_link_options(LINKER:--as-needed)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# On Windows the C++ runtime is a set of DLLs that Qt's DLLs share with the programs: they lie beside the
# programs and are installed with them.
if(WIN32)
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        if(NOT IS_ABSOLUTE ${runtime})
            message(FATAL_ERROR "The compiler does not know where ${dll} is.")
        endif()
        file(REAL_PATH ${runtime} runtime)
        file(COPY ${runtime} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
        install(FILES ${runtime} DESTINATION ${DUZO_INSTALL_DIR})
    endforeach()
endif()
