# GoogleTest for the suites and the shared test data. Natively it is the installed package, so a
# host that builds its own copy does not clash with ours; the WebAssembly build compiles it from
# Debian's sources, since the installed libraries are native code.
if(EMSCRIPTEN)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
