# The browser build's toolchain side (Emscripten): what the desktop takes from the
# system, taken here without putting the system's headers on the path.

# nlohmann_json is header-only: its Debian headers, alone in a folder of their own.
find_path(KALAMEH_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(KALAMEH_THIRD_PARTY ${CMAKE_BINARY_DIR}/third-party)
file(MAKE_DIRECTORY ${KALAMEH_THIRD_PARTY})
file(CREATE_LINK ${KALAMEH_NLOHMANN_DIR}/nlohmann ${KALAMEH_THIRD_PARTY}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${KALAMEH_THIRD_PARTY})

# Emscripten's libc++ has coroutines only under <experimental/>: a one-header shim.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/include)
# That header is deprecated in newer clangs, which is no news to us.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The game catches what it throws (a damaged save is set aside, a bad level table is
# reported): Emscripten turns C++ exceptions off unless asked. WebAssembly's own
# exceptions, not Emscripten's emulated ones: those route every call that may throw
# through a JavaScript wrapper and back, which cost about a sixth of main()'s time on a
# slowed phone and made the program 0.26 MB bigger. Browsers have had them since 2021
# (Chrome 95, Firefox 100, Safari 15.2).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
