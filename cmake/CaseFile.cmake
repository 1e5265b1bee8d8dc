# Build helpers shared by every folder.
#
# Each library globs its own folder, so adding a .cpp file never means editing a
# CMakeLists.txt. CONFIGURE_DEPENDS makes the build notice new files.

# Build speed. A clean build must stay quick on a two-core CI machine, so:
# - lld links when it is there (the debug test binaries are large; ld.bfd
#   spends most of a link reading their debug info);
# - the game library and each test binary compile the heavy headers nearly
#   every file includes (the standard library, glm, nlohmann/json, GoogleTest)
#   once, as a precompiled header. A precompiled header also means ccache would not cache
#   the compile, so a build through ccache goes without one: the cache already
#   makes its rebuilds cheap.
include(CheckLinkerFlag)
option(CASEFILE_LLD "Link with lld when the compiler accepts -fuse-ld=lld" ON)
if(CASEFILE_LLD AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  check_linker_flag(CXX -fuse-ld=lld CASEFILE_HAS_LLD)
  if(CASEFILE_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

set(casefile_pch_default ON)
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(casefile_pch_default OFF)
endif()
option(CASEFILE_PCH "Precompile the heavy common headers" ${casefile_pch_default})

# Headers most files include, through our own headers or directly. Listed by
# what a target can see: util and the services library have no glm.
set(CASEFILE_PCH_STD
  <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <sstream> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
set(CASEFILE_PCH_JSON ${CASEFILE_PCH_STD} <nlohmann/json.hpp>)
set(CASEFILE_PCH_ENGINE ${CASEFILE_PCH_JSON} <glm/glm.hpp>)
set(CASEFILE_PCH_TESTS ${CASEFILE_PCH_ENGINE} <gtest/gtest.h> <gmock/gmock.h>)

# casefile_pch(<target> <list-variable> [REUSE <owner>])
# Gives <target> the headers of <list-variable> precompiled, or the ones
# <owner> already built (same flags: same headers, one compile).
function(casefile_pch target list)
  cmake_parse_arguments(ARG "" "REUSE" "" ${ARGN})
  if(NOT CASEFILE_PCH)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  # A header built with other definitions is not used (GCC says so and reads
  # the headers as usual): slower, never wrong, so not an error.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-error=invalid-pch)
  endif()
  if(ARG_REUSE AND TARGET ${ARG_REUSE})
    target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE})
  else()
    target_precompile_headers(${target} PRIVATE ${${list}})
  endif()
endfunction()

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

# casefile_tests(<name> DIRS <dir>... [FILES <glob>...] [EXCLUDE <dir>...]
#                [DEPS <target>...] [PCH <list-variable>] [PCH_REUSE <owner>]
#                [SHARDS <n>])
# One GoogleTest binary from every .cpp under the given folders (relative to
# tests/), and from the FILES globs (relative to tests/, not recursive), but
# none under an EXCLUDE folder; registered with CTest as a single test of that
# name, or as <n> tests <name>_shard<i> that each run every n-th test (GoogleTest
# sharding), for a binary whose tests take long enough that CTest should spread
# them over the cores. The precompiled headers default to CASEFILE_PCH_TESTS (the engine's
# and GoogleTest's).
function(casefile_tests name)
  cmake_parse_arguments(ARG "" "PCH;PCH_REUSE;SHARDS" "DIRS;FILES;EXCLUDE;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern IN LISTS ARG_FILES)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${pattern})
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/${dir}/")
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
  if(NOT ARG_PCH)
    set(ARG_PCH CASEFILE_PCH_TESTS)
  endif()
  casefile_pch(${name} ${ARG_PCH} REUSE ${ARG_PCH_REUSE})
  set(environment "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_shard${shard} COMMAND ${name})
    set_tests_properties(${name}_shard${shard} PROPERTIES
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}"
      TIMEOUT 300)
  endforeach()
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
