# The four layers of src/ and how a folder becomes a library.
#
#   platform/   the engine and the service interfaces (kalameh_engine)
#   game/       the rules' folders, the level tables and the scene builders (kalameh_game)
#   backends/   one library per technology (kalameh_<technology>)
#   app/        the programs and what they share
#
# Each library exposes its own include root: a folder in the build tree that holds only a
# link to its own source folder, under the name the includes use ("platform/...",
# "game/...", "backends/sdl/...", "app/..."). So a file sees the headers of the libraries it
# links and no others: a game or engine file that includes a backend header fails to
# compile. tests/layers/ checks the same rule over every include line, by a table.

set(KALAMEH_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include)

# kalameh_include_root(TARGET FOLDER): FOLDER (under src/, e.g. backends/sdl) becomes the
# target's public include root, seen by whatever links the target.
function(kalameh_include_root target folder)
  string(REPLACE "/" "_" name "${folder}")
  set(root ${KALAMEH_INCLUDE_ROOTS}/${name})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# kalameh_sources(OUT FOLDER...): every .cpp under the folders of src/, so that a new file
# needs no edit here; a folder that does not exist is an error, not an empty library.
function(kalameh_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${dir})
      message(FATAL_ERROR "src/${dir} does not exist")
    endif()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# kalameh_folder_library(NAME FOLDER [LINKS...]): the library of one folder of src/, its
# include root that folder, linked to LINKS. A program's main.cpp is the program's own and
# stays out of its folder's library.
function(kalameh_folder_library name folder)
  kalameh_sources(sources ${folder})
  list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/${folder}/main.cpp)
  add_library(${name} STATIC ${sources})
  kalameh_include_root(${name} ${folder})
  target_link_libraries(${name} PUBLIC ${ARGN})
  kalameh_strict_warnings(${name})
endfunction()

# kalameh_source_property(FILE PROPERTY VALUE...): a property of one named source; a name that
# is no file (a file moved or renamed since) stops the configuration instead of doing nothing.
function(kalameh_source_property file property)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${file})
    message(FATAL_ERROR "${file}, named in a build file, does not exist")
  endif()
  set_source_files_properties(${CMAKE_SOURCE_DIR}/${file} PROPERTIES ${property} "${ARGN}")
endfunction()
