# Coverage-guided fuzzing of the parsers of outside input (libFuzzer). It needs clang and
# lives in the sanitizer tree: every library there is built with the coverage hooks, and
# the fuzz targets in tests/fuzz link libFuzzer's driver, so no third native build exists.
# Other compilers simply get no fuzz targets.

set(KALAMEH_FUZZ OFF)
if(KALAMEH_TESTS AND KALAMEH_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(KALAMEH_FUZZ ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# clang 14 cannot assemble the coverage counters of the answer board's routines ("Cannot
# represent a difference across sections"); that file goes without coverage hooks. No fuzz
# target depends on it: they reach the grid layout and the key generation, not the board.
if(KALAMEH_FUZZ AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 15)
  kalameh_source_property(src/game/play/AnswerBoard.cpp COMPILE_OPTIONS -fno-sanitize=fuzzer-no-link)
endif()
