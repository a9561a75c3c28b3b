# The desktop's backends, one library per technology under src/backends/. Each links the
# engine for its service interfaces and the system library it is written over; a backend
# that draws over another names it (the test ads draw with SDL).

find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_mixer SDL2_image)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET fribidi harfbuzz)

kalameh_folder_library(kalameh_sdl backends/sdl kalameh_engine PkgConfig::SDL2 PkgConfig::TEXT)
kalameh_folder_library(kalameh_sqlite backends/sqlite kalameh_engine SQLite::SQLite3)
kalameh_folder_library(kalameh_curl backends/curl kalameh_engine PkgConfig::CURL)
# The device's clock (the C library's local time); the store links through the desktop's
# own handlers (XDG's mime apps and desktop entries, started with posix_spawn).
kalameh_folder_library(kalameh_posix backends/posix kalameh_engine)
kalameh_folder_library(kalameh_xdg backends/xdg kalameh_engine)
kalameh_folder_library(kalameh_testads backends/testads kalameh_engine kalameh_sdl)
kalameh_folder_library(kalameh_scripted backends/scripted kalameh_engine)
