# Toolchain for the Windows program: MinGW-w64 with POSIX threads, for 64-bit Windows.
# scripts/windows builds the libraries into a cache shared by every checkout of the machine;
# this file finds them there, or in TARVELO_WINDOWS_CACHE.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

if(DEFINED ENV{TARVELO_WINDOWS_CACHE})
    set(TARVELO_WINDOWS_CACHE "$ENV{TARVELO_WINDOWS_CACHE}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(TARVELO_WINDOWS_CACHE "$ENV{XDG_CACHE_HOME}/tarvelo-windows")
else()
    set(TARVELO_WINDOWS_CACHE "$ENV{HOME}/.cache/tarvelo-windows")
endif()

# Each library has its own prefix in the cache; a missing one is simply not searched
# (the libraries themselves are built with this file before all of them exist).
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
foreach(library qt sodium sqlitecpp gtest)
    if(EXISTS "${TARVELO_WINDOWS_CACHE}/${library}")
        list(APPEND CMAKE_FIND_ROOT_PATH "${TARVELO_WINDOWS_CACHE}/${library}")
    endif()
endforeach()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's code generators (moc, rcc, uic) come from the build machine's Qt, the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# The data that the build embeds (icons, fonts, country names, Qt's Spanish) is the build machine's.
set(HOST_DATA_PREFIX /usr)

# pkg-config reads the Windows libraries' files only.
set(ENV{PKG_CONFIG_LIBDIR} "${TARVELO_WINDOWS_CACHE}/sodium/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
