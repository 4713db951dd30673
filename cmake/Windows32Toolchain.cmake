# Cross-compiles for 32-bit Windows with Debian's MinGW-w64 compiler, for the one program that must be 32-bit:
# the reader of Jet files through the 32-bit Access driver. It uses no library of the 64-bit tree.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
