# Installs the build into a fresh prefix and checks what a player gets: the
# files in their places, the installed program finding its installed content
# with no flag, --version, a headless run, and a valid desktop entry.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<dir> -DVALIDATE=<desktop-file-validate> -P InstallCheck.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}):\n${errors}")
endif()

foreach(relative IN ITEMS bin/casefile share/casefile/assets/config/game_config.json
    share/casefile/assets/content/game_assets.json share/casefile/assets/fonts/LICENSE
    share/casefile/assets/fonts/Quicksand-Bold.ttf share/doc/casefile/fonts/LICENSE-Quicksand
    share/applications/casefile.desktop share/icons/hicolor/scalable/apps/casefile.svg
    share/icons/hicolor/48x48/apps/casefile.png share/icons/hicolor/256x256/apps/casefile.png)
  if(NOT EXISTS "${PREFIX}/${relative}")
    message(FATAL_ERROR "the install has no ${relative}")
  endif()
endforeach()

set(program "${PREFIX}/bin/casefile")
execute_process(COMMAND "${program}" --version RESULT_VARIABLE code OUTPUT_VARIABLE version)
if(NOT code EQUAL 0 OR NOT version MATCHES "^casefile [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "--version gave ${code}: '${version}'")
endif()

# Run from elsewhere, so only the program's own place can lead it to its content.
execute_process(COMMAND "${program}" --check-content WORKING_DIRECTORY "${PREFIX}/.."
  RESULT_VARIABLE code OUTPUT_VARIABLE checked ERROR_VARIABLE errors)
string(FIND "${checked}" "${PREFIX}/share/casefile/assets" at)
if(NOT code EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "the installed program did not check its installed content (${code}):\n${checked}${errors}")
endif()
execute_process(COMMAND "${program}" --headless --max-frames 60 --data-dir "${PREFIX}-data"
  WORKING_DIRECTORY "${PREFIX}/.." RESULT_VARIABLE code ERROR_VARIABLE errors TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the installed program failed (${code}):\n${errors}")
endif()

if(NOT VALIDATE)
  message(FATAL_ERROR "desktop-file-validate is missing: run scripts/setup (package desktop-file-utils)")
endif()
execute_process(COMMAND "${VALIDATE}" "${PREFIX}/share/applications/casefile.desktop"
  RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE errors)
if(NOT code EQUAL 0 OR NOT "${said}${errors}" STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate refused the entry:\n${said}${errors}")
endif()
file(REMOVE_RECURSE "${PREFIX}" "${PREFIX}-data")
