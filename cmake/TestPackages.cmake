# Every package the tests, benchmarks and fuzz targets need, looked for in one place when
# KALAMEH_TESTS is on. A missing one stops the configuration; the first lines of the error
# name each Debian package to install and say that scripts/test installs them.

set(KALAMEH_MISSING_TEST_PACKAGES)
# kalameh_missing_test_package(PACKAGE WHAT): notes one missing Debian package.
function(kalameh_missing_test_package package what)
  set(KALAMEH_MISSING_TEST_PACKAGES ${KALAMEH_MISSING_TEST_PACKAGES} "${package}|${what}" PARENT_SCOPE)
endfunction()

find_package(GTest QUIET)
if(NOT TARGET GTest::gtest)
  kalameh_missing_test_package(libgtest-dev "GoogleTest, the unit tests")
endif()

# GTestConfig.cmake brings the mock targets only when their files are there, so GoogleMock
# is looked for on its own: its header and its library.
find_path(KALAMEH_GMOCK_INCLUDE gmock/gmock.h)
find_library(KALAMEH_GMOCK_LIBRARY gmock)
if(NOT KALAMEH_GMOCK_INCLUDE OR NOT KALAMEH_GMOCK_LIBRARY)
  kalameh_missing_test_package(libgmock-dev "GoogleMock, the tests' stand-ins")
elseif(TARGET GTest::gtest AND NOT TARGET GTest::gmock)
  add_library(GTest::gmock UNKNOWN IMPORTED)
  set_target_properties(GTest::gmock PROPERTIES IMPORTED_LOCATION "${KALAMEH_GMOCK_LIBRARY}"
                        INTERFACE_INCLUDE_DIRECTORIES "${KALAMEH_GMOCK_INCLUDE}"
                        INTERFACE_LINK_LIBRARIES GTest::gtest)
endif()

find_package(benchmark QUIET)
if(NOT TARGET benchmark::benchmark)
  kalameh_missing_test_package(libbenchmark-dev "Google Benchmark, the measurements in bench/")
endif()

# The network tests serve HTTP on loopback with cpp-httplib.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(HTTPLIB QUIET IMPORTED_TARGET GLOBAL cpp-httplib)
endif()
if(NOT TARGET PkgConfig::HTTPLIB)
  kalameh_missing_test_package(libcpp-httplib-dev "cpp-httplib, the tests' loopback HTTP servers")
endif()

# The content test checks the answers against Debian's Persian dictionary.
set(KALAMEH_PERSIAN_DICTIONARY /usr/share/hunspell/fa_IR.dic)  # PersianDictionary::kDebianFile
if(NOT EXISTS "${KALAMEH_PERSIAN_DICTIONARY}")
  kalameh_missing_test_package(myspell-fa "the Persian dictionary the content test reads")
endif()

# The sanitizer tree (clang): its sanitizer and libFuzzer runtimes come apart from clang.
if(KALAMEH_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.fuzzer-${CMAKE_SYSTEM_PROCESSOR}.a
                  OUTPUT_VARIABLE fuzzer OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-${CMAKE_SYSTEM_PROCESSOR}.a
                  OUTPUT_VARIABLE asan OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${fuzzer}" OR NOT EXISTS "${fuzzer}" OR NOT IS_ABSOLUTE "${asan}" OR NOT EXISTS "${asan}")
    string(REGEX MATCH "^[0-9]+" major "${CMAKE_CXX_COMPILER_VERSION}")
    kalameh_missing_test_package(libclang-rt-${major}-dev "clang's sanitizer and libFuzzer runtimes")
  endif()
endif()

if(KALAMEH_MISSING_TEST_PACKAGES)
  set(names)
  set(lines)
  foreach(entry IN LISTS KALAMEH_MISSING_TEST_PACKAGES)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 package)
    list(GET parts 1 what)
    list(APPEND names ${package})
    string(APPEND lines "  ${package}: ${what}\n")
  endforeach()
  list(JOIN names " " names)
  # NOTICE first, so that the package names open the output (FATAL_ERROR adds a header).
  message(NOTICE "Missing test packages: ${names}\nscripts/test installs them (as root), or: apt-get install ${names}\n${lines}")
  message(FATAL_ERROR "The tests need the packages named above (KALAMEH_TESTS is on)")
endif()
