# Cross-compiles for 64-bit Windows with Debian's mingw-w64, the posix-threads flavour
# (std::thread and std::mutex need it):
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
# With wine installed, ctest and GoogleTest's test discovery run the programs under it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)

# Appended, so that -DCMAKE_FIND_ROOT_PATH=DIR adds a Windows Qt's folder to mingw's own.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(TECLARINA_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(TECLARINA_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${TECLARINA_WINE}")
endif()
