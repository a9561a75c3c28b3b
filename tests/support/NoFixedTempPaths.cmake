# Fails when a test source names the temporary directory itself, outside TempFolder.h.
# ctest runs cases as parallel processes and two runs may share a machine, so a fixed
# name there is shared by every case: one case's clean-up removes another's files.
#   cmake -DTESTS_DIR=<folder> [-DEXCLUDE=<folder>] -P NoFixedTempPaths.cmake
if(NOT TESTS_DIR)
  message(FATAL_ERROR "TESTS_DIR is not set")
endif()
file(GLOB_RECURSE sources "${TESTS_DIR}/*.cpp" "${TESTS_DIR}/*.h" "${TESTS_DIR}/*.cmake" "${TESTS_DIR}/*.sh"
     "${TESTS_DIR}/*.py" "${TESTS_DIR}/*.js" "${TESTS_DIR}/*.mjs")
set(found "")
foreach(source IN LISTS sources)
  get_filename_component(name "${source}" NAME)
  if(name STREQUAL "TempFolder.h" OR name STREQUAL "NoFixedTempPaths.cmake")
    continue()
  endif()
  if(EXCLUDE AND source MATCHES "^${EXCLUDE}/")
    continue()
  endif()
  file(STRINGS "${source}" hits REGEX "temp_directory_path|mkdtemp|mkstemp|tmpnam|tmpfile|TMPDIR|[\"']/tmp|gettempdir|os\\.tmpdir")
  foreach(hit IN LISTS hits)
    file(RELATIVE_PATH where "${TESTS_DIR}" "${source}")
    string(STRIP "${hit}" hit)
    string(APPEND found "\n  ${where}: ${hit}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "These test sources name the temporary directory; make the folder with "
                      "TempFolder (tests/support/TempFolder.h) instead:${found}")
endif()
