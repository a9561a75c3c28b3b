# The backends the game runs on: the desktop services that need no window (SQLite
# prefs, libcurl HTTP, system clock, link opener) and everything SDL (window, drawing,
# Persian text, emoji, input, sound). Both link the engine for its service interfaces;
# app/ and the tests link them through KALAMEH_BACKEND_LIBS.

if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebBackends.cmake)
  return()
endif()

find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_mixer SDL2_image)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET fribidi harfbuzz)

set(KALAMEH_BACKEND_LIBS)

# A backend folder becomes a library once it has sources.
function(kalameh_backend name folder)
  kalameh_sources(sources ${folder})
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC kalameh_engine ${ARGN})
  kalameh_strict_warnings(${name})
  set(KALAMEH_BACKEND_LIBS ${KALAMEH_BACKEND_LIBS} ${name} PARENT_SCOPE)
endfunction()

kalameh_backend(kalameh_desktop platform/desktop SQLite::SQLite3 PkgConfig::CURL)
kalameh_backend(kalameh_sdl platform/sdl PkgConfig::SDL2 PkgConfig::TEXT)

# The browser's program (app/web) is built only by the browser build.
set(KALAMEH_APP_EXCLUDE "/app/web/")
