# Included before project(): a tree asked to build with a compiler that is not installed
# (the sanitizer tree names clang++) stops with the Debian package that brings it, rather
# than with CMake's own "could not find compiler" pages.
if(KALAMEH_TESTS AND CMAKE_CXX_COMPILER AND NOT IS_ABSOLUTE "${CMAKE_CXX_COMPILER}")
  find_program(KALAMEH_TEST_COMPILER "${CMAKE_CXX_COMPILER}")
  if(NOT KALAMEH_TEST_COMPILER)
    if(CMAKE_CXX_COMPILER MATCHES "clang")
      set(package clang)
    else()
      set(package g++)
    endif()
    message(FATAL_ERROR "Missing test package: ${package} (the compiler ${CMAKE_CXX_COMPILER} of this tree).\n"
                        "scripts/test installs it (as root), or: apt-get install ${package}")
  endif()
endif()
