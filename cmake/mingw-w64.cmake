# Cross build for Windows with Debian's mingw-w64 (posix thread variant: the core uses
# std::thread's relatives, which the win32 variant of its GCC lacks). The preset sets
# DOLMIRA_MINGW_TRIPLET to i686-w64-mingw32 or x86_64-w64-mingw32.
set(CMAKE_SYSTEM_NAME Windows)
if(NOT DOLMIRA_MINGW_TRIPLET)
  set(DOLMIRA_MINGW_TRIPLET i686-w64-mingw32)
endif()
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR ${DOLMIRA_MINGW_TRIPLET})

set(CMAKE_C_COMPILER ${DOLMIRA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DOLMIRA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${DOLMIRA_MINGW_TRIPLET}-windres)
set(DOLMIRA_WIDL ${DOLMIRA_MINGW_TRIPLET}-widl)

set(CMAKE_FIND_ROOT_PATH /usr/${DOLMIRA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes and winpthreads are linked in, so that what we build imports system
# DLLs only; the results are stripped.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -s")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -s")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -s")
