# Coverage-guided fuzzing of the parsers of outside input (libFuzzer). It needs clang and
# lives in the sanitizer tree: every library there is built with the coverage hooks, and
# the fuzz targets in tests/fuzz link libFuzzer's driver, so no third native build exists.
# Other compilers simply get no fuzz targets.

set(KALAMEH_FUZZ OFF)
if(KALAMEH_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(KALAMEH_FUZZ ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
