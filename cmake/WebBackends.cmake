# The browser build's backends: SDL and its libraries built from Debian's sources by
# scripts/web-deps (KALAMEH_WEB_DEPS: its include/ and lib/), the SDL drawing, text,
# input and sound as on the desktop, the desktop services that need no system (SQLite
# prefs, system clock, the test ad network), and the browser's own (platform/web).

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

set(KALAMEH_BACKEND_LIBS)

kalameh_sources(WEB_DESKTOP_SOURCES platform/desktop)
# libcurl and posix_spawnp do not exist in a browser: platform/web stands in for them.
list(FILTER WEB_DESKTOP_SOURCES EXCLUDE REGEX "/(CurlHttp|DesktopIntents|MimeApps|DesktopEntry|ExecSplitter)\\.cpp$")
add_library(kalameh_desktop STATIC ${WEB_DESKTOP_SOURCES})
target_link_libraries(kalameh_desktop PUBLIC kalameh_engine kalameh_web_deps)

kalameh_sources(WEB_SDL_SOURCES platform/sdl)
add_library(kalameh_sdl STATIC ${WEB_SDL_SOURCES})
target_link_libraries(kalameh_sdl PUBLIC kalameh_engine kalameh_web_deps)

kalameh_sources(WEB_SOURCES platform/web)
add_library(kalameh_web STATIC ${WEB_SOURCES})
target_link_libraries(kalameh_web PUBLIC kalameh_engine)

set(KALAMEH_BACKEND_LIBS kalameh_web kalameh_sdl kalameh_desktop)
# The browser's program has its own main and game loop; the desktop's and the headless
# runner's are not part of it.
set(KALAMEH_APP_EXCLUDE "/app/(main\\.cpp|web/main\\.cpp|desktop/Desktop(Game|Services)\\.cpp|headless/)")
