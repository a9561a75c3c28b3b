# The browser build's backends: SDL and its libraries built from Debian's sources by
# scripts/web-deps (KALAMEH_WEB_DEPS: its include/ and lib/), and the browser's own
# services (backends/web).

set(KALAMEH_WEB_DEPS "" CACHE PATH "The libraries built by scripts/web-deps")
set(D ${KALAMEH_WEB_DEPS})
if(NOT EXISTS ${D}/lib/libSDL2.a)
  message(FATAL_ERROR "KALAMEH_WEB_DEPS does not hold the browser's libraries: run scripts/web-deps")
endif()

add_library(kalameh_web_deps INTERFACE)
target_include_directories(kalameh_web_deps SYSTEM INTERFACE ${D}/include ${D}/include/SDL2 ${D}/include/freetype2
                                                              ${D}/include/harfbuzz ${D}/include/fribidi)
# By path: -lSDL2_mixer would be turned into Emscripten's downloading port.
target_link_libraries(kalameh_web_deps INTERFACE ${D}/lib/libSDL2_ttf.a ${D}/lib/libSDL2_mixer.a ${D}/lib/libSDL2_image.a
                                                 ${D}/lib/libharfbuzz.a ${D}/lib/libfreetype.a ${D}/lib/libfribidi.a
                                                 ${D}/lib/libSDL2.a ${D}/lib/libsqlite3.a)

# The browser takes the desktop's SQLite store (over IndexedDB, see backends/web/WebPrefs),
# clock, drawing, text, input and sound and test ads; libcurl and the desktop's link
# opener do not exist there, and backends/web stands in for them.
kalameh_folder_library(kalameh_sdl backends/sdl kalameh_engine kalameh_web_deps)
kalameh_folder_library(kalameh_sqlite backends/sqlite kalameh_engine kalameh_web_deps)
kalameh_folder_library(kalameh_posix backends/posix kalameh_engine)
kalameh_folder_library(kalameh_testads backends/testads kalameh_engine kalameh_sdl)
kalameh_folder_library(kalameh_scripted backends/scripted kalameh_engine)
kalameh_folder_library(kalameh_web backends/web kalameh_engine kalameh_sdl)
