# Build helpers shared by every folder.
#
# Each library globs its own folder, so adding a .cpp file never means editing a
# CMakeLists.txt. CONFIGURE_DEPENDS makes the build notice new files.

# Warnings are errors in our own checks (scripts/test, CI) only: a user's or a
# packager's build with another compiler should not stop on a new warning.
function(casefile_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(CASEFILE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# casefile_library(<name> DIRS <dir>... [DEPS <target>...])
# A static library from every .cpp under the given folders (relative to src/),
# or a header-only INTERFACE library when there is none yet.
function(casefile_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    casefile_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# casefile_tests(<name> DIRS <dir>... [DEPS <target>...])
# One GoogleTest binary from every .cpp under the given folders (relative to
# tests/), registered with CTest as a single test of that name.
function(casefile_tests name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    CASEFILE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    CASEFILE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
  casefile_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    TIMEOUT 300)
endfunction()

# casefile_minigame_kinds(<target> FUNCTION <name> KINDS <folder>... )
# Writes the registration list of minigame kinds and adds it to <target>.
# Every sub-folder of each KINDS folder (but common/) is one kind and holds
# one <Kind>Kind.h that declares `const MinigameKind& <Kind>Kind();`. The
# generated .cpp defines `const std::vector<const MinigameKind*>& <name>()`
# calling each, in folder order. A static library would drop kinds that
# registered themselves; this list cannot miss a folder. Headers are included
# relative to src/ or tests/, whichever holds them.
function(casefile_minigame_kinds target)
  cmake_parse_arguments(ARG "" "FUNCTION" "KINDS" ${ARGN})
  set(includes "")
  set(calls "")
  foreach(kinds_dir IN LISTS ARG_KINDS)
    set(include_root ${PROJECT_SOURCE_DIR}/src)
    cmake_path(IS_PREFIX include_root ${kinds_dir} under_src)
    if(NOT under_src)
      set(include_root ${PROJECT_SOURCE_DIR}/tests)
    endif()
    file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true ${kinds_dir}/*)
    list(SORT folders)
    foreach(folder IN LISTS folders)
      if(NOT IS_DIRECTORY ${folder})
        continue()
      endif()
      cmake_path(GET folder FILENAME folder_name)
      if(folder_name STREQUAL "common")
        continue()
      endif()
      file(GLOB headers CONFIGURE_DEPENDS ${folder}/*Kind.h)
      list(LENGTH headers count)
      if(NOT count EQUAL 1)
        message(FATAL_ERROR "minigame kind folder ${folder} needs exactly one <Kind>Kind.h, found ${count}")
      endif()
      cmake_path(RELATIVE_PATH headers BASE_DIRECTORY ${include_root} OUTPUT_VARIABLE header)
      cmake_path(GET headers STEM function)
      string(APPEND includes "#include \"${header}\"\n")
      string(APPEND calls "      &${function}(),\n")
    endforeach()
  endforeach()
  set(output ${CMAKE_BINARY_DIR}/generated/${ARG_FUNCTION}.cpp)
  set(text "// Written by casefile_minigame_kinds (cmake/CaseFile.cmake) from the kind folders; do not edit.\n\n")
  string(APPEND text "#include \"minigames/common/MinigameKindList.h\"\n${includes}\n")
  string(APPEND text "namespace Vantor {\n\nconst std::vector<const MinigameKind*>& ${ARG_FUNCTION}() {\n")
  string(APPEND text "  static const std::vector<const MinigameKind*> kinds = {\n${calls}  };\n  return kinds;\n}\n\n")
  string(APPEND text "}  // namespace Vantor\n")
  # Rewritten only when it changes, so a configure does not rebuild the game.
  file(CONFIGURE OUTPUT ${output} CONTENT "${text}" @ONLY)
  target_sources(${target} PRIVATE ${output})
endfunction()
