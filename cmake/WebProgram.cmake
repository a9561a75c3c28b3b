# The browser's program and its page, in KALAMEH_WEB_SITE: index.html, kalameh.js,
# kalameh.wasm, kalameh.data (the assets and fonts the first frame needs), sounds/music.ogg
# (fetched once the game shows), pictures/
# (the emoji pictures as vector drawings, web/pictures.mjs from Noto's art in
# web/node_modules, fetched one by one when a scene shows them), and
# what makes it an installable app that plays offline: manifest.webmanifest, icons/ and
# the service worker sw.js.
#
# The assets are the native build's (KALAMEH_NATIVE_ASSETS: the level tables and the
# sounds its tools make), the list of pictures and the icons the native picture baker's
# (KALAMEH_BAKED_PICTURES): both are made by programs that run on the build machine,
# before this build.

set(KALAMEH_WEB_SITE ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the page goes")
set(KALAMEH_NATIVE_ASSETS "" CACHE PATH "The native build's assets folder")
set(KALAMEH_BAKED_PICTURES "" CACHE PATH "The native picture baker's output folder")
set(KALAMEH_WEB_FONTS /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf
                      /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf)
foreach(input IN ITEMS ${KALAMEH_NATIVE_ASSETS}/content ${KALAMEH_BAKED_PICTURES}/pictures.txt ${KALAMEH_WEB_FONTS})
  if(NOT EXISTS ${input})
    message(FATAL_ERROR "The browser build needs ${input} (scripts/web makes it)")
  endif()
endforeach()

# The packed file system: /assets as the desktop has it beside its program, but for the
# music (fetched beside the page once the game shows: the first frame does not need it),
# plus the fonts cut to the characters the game shows (web/fontcut.py, which fails when a
# shown character is in none of them) and the list of baked pictures.
set(stage ${CMAKE_BINARY_DIR}/packed/assets)
set(stamp ${CMAKE_BINARY_DIR}/packed.stamp)
set(late_music ${CMAKE_BINARY_DIR}/packed/music.ogg)
file(GLOB_RECURSE native_assets CONFIGURE_DEPENDS ${KALAMEH_NATIVE_ASSETS}/*)
file(GLOB_RECURSE shown_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
# Debian's python, which has Debian's fontTools (python3-fonttools), whatever else PATH holds.
find_program(KALAMEH_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_custom_command(OUTPUT ${stamp}
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/fonts
                   COMMAND ${CMAKE_COMMAND} -E copy_directory ${KALAMEH_NATIVE_ASSETS} ${stage}
                   COMMAND ${CMAKE_COMMAND} -E rename ${stage}/sounds/music.ogg ${late_music}
                   COMMAND ${KALAMEH_FONT_PYTHON} ${CMAKE_SOURCE_DIR}/web/fontcut.py ${stage}/fonts
                           --content ${KALAMEH_NATIVE_ASSETS}/content --src ${CMAKE_SOURCE_DIR}/src
                           --pictures ${KALAMEH_BAKED_PICTURES}/pictures.txt ${KALAMEH_WEB_FONTS}
                   COMMAND ${CMAKE_COMMAND} -E copy ${KALAMEH_BAKED_PICTURES}/pictures.txt ${stage}/
                   COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                   DEPENDS ${native_assets} ${KALAMEH_BAKED_PICTURES}/pictures.txt ${KALAMEH_WEB_FONTS}
                           ${shown_sources} ${CMAKE_SOURCE_DIR}/web/fontcut.py
                   COMMENT "Packing the browser's assets, the fonts cut to what the game shows")
add_custom_target(kalameh_web_packed DEPENDS ${stamp})

file(WRITE ${CMAKE_BINARY_DIR}/sdl-library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
kalameh_folder_library(kalameh_app_web app/web kalameh_app_shared kalameh_scripted kalameh_sqlite kalameh_posix
                       kalameh_web)
# The emoji pictures: one SVG a listed sequence, from the emoji art of web/node_modules
# (web/pictures.mjs fails, naming them, when the art lacks one), compressed once here.
find_program(KALAMEH_NODE node REQUIRED)
set(vector_pictures ${CMAKE_BINARY_DIR}/pictures)
set(pictures_stamp ${CMAKE_BINARY_DIR}/pictures.stamp)
add_custom_command(OUTPUT ${pictures_stamp}
                   COMMAND ${KALAMEH_NODE} ${CMAKE_SOURCE_DIR}/web/pictures.mjs ${KALAMEH_BAKED_PICTURES}/pictures.txt
                           ${vector_pictures}
                   COMMAND ${KALAMEH_NODE} ${CMAKE_SOURCE_DIR}/web/site.mjs compress ${vector_pictures}
                   COMMAND ${CMAKE_COMMAND} -E touch ${pictures_stamp}
                   DEPENDS ${KALAMEH_BAKED_PICTURES}/pictures.txt ${CMAKE_SOURCE_DIR}/web/pictures.mjs
                           ${CMAKE_SOURCE_DIR}/web/site.mjs ${CMAKE_SOURCE_DIR}/web/package-lock.json
                   COMMENT "Writing the emoji pictures' vector drawings")
add_custom_target(kalameh_web_pictures DEPENDS ${pictures_stamp})
add_executable(kalameh src/app/web/main.cpp)
add_dependencies(kalameh kalameh_web_pictures)
add_dependencies(kalameh kalameh_web_packed)
target_link_libraries(kalameh PRIVATE kalameh_app_web)
# The page's own files are put beside the program after its link: a change to one relinks.
set(page_files ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/web/offline.mjs
               ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${CMAKE_SOURCE_DIR}/web/site.mjs)
set_target_properties(kalameh PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${KALAMEH_WEB_SITE}
                                         LINK_DEPENDS "${stamp};${pictures_stamp};${page_files}")
target_link_options(kalameh PRIVATE
  "SHELL:--preload-file ${stage}@/assets"
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMAX_WEBGL_VERSION=2
  # SDL built outside Emscripten's ports reaches these from its JavaScript (a file: the
  # names start with $, which no link line keeps intact).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl-library-funcs.json
  # The saves live in IndexedDB, synced by the page (web/index.html).
  -lidbfs.js "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"IDBFS\",\"addRunDependency\",\"removeRunDependency\",\"ccall\"]")

# The page (with the sizes of what it waits for written in, web/site.mjs), the music, the
# pictures and the app's icons beside the program; then the manifest and the
# service worker named by a hash of all of them (web/offline.mjs); last, a .br and a .gz
# beside each large file for servers that send them as they are (web/site.mjs).
add_custom_command(TARGET kalameh POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${late_music} ${KALAMEH_WEB_SITE}/sounds/music.ogg
                   COMMAND ${CMAKE_COMMAND} -DFROM=${vector_pictures} -DTO=${KALAMEH_WEB_SITE}/pictures
                           -P ${CMAKE_SOURCE_DIR}/cmake/CopyFolder.cmake
                   COMMAND ${CMAKE_COMMAND} -E copy_directory ${KALAMEH_BAKED_PICTURES}/icons ${KALAMEH_WEB_SITE}/icons
                   COMMAND ${KALAMEH_NODE} ${CMAKE_SOURCE_DIR}/web/site.mjs page ${CMAKE_SOURCE_DIR}/web/index.html ${KALAMEH_WEB_SITE}
                   COMMAND ${KALAMEH_NODE} ${CMAKE_SOURCE_DIR}/web/offline.mjs ${KALAMEH_WEB_SITE}
                   COMMAND ${KALAMEH_NODE} ${CMAKE_SOURCE_DIR}/web/site.mjs compress ${KALAMEH_WEB_SITE})
