# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 compilers (the posix thread model, which Qt
# needs), against the libraries that scripts/windows-toolchain builds. Programs built for tests run under
# Wine, through wine-run.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(DEFINED ENV{DUZO_WINDOWS_ROOT})
    set(root $ENV{DUZO_WINDOWS_ROOT})
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(root $ENV{XDG_CACHE_HOME}/kestros-duzo/windows)
else()
    set(root $ENV{HOME}/.cache/kestros-duzo/windows)
endif()
file(REAL_PATH ${root} DUZO_WINDOWS_ROOT)
if(NOT EXISTS ${DUZO_WINDOWS_ROOT}/built-with.txt)
    message(FATAL_ERROR "The Windows libraries are not built in ${DUZO_WINDOWS_ROOT}: scripts/windows-toolchain builds them.")
endif()

# Libraries and headers come from that tree alone; programs, and Qt's own tools, from this machine.
set(CMAKE_FIND_ROOT_PATH ${DUZO_WINDOWS_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# A Wine prefix of the build's own, and the tree's DLLs on Wine's search path.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${CMAKE_BINARY_DIR}/wine ${DUZO_WINDOWS_ROOT}/bin)
