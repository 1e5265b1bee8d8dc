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
