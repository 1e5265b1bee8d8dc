include(GNUInstallDirs)

install(TARGETS casefile RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/casefile/assets)
# The fonts travel with their licences inside the assets; the licences go to
# the documentation folder too, where a packager looks for them.
install(FILES ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE-Quicksand
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/casefile/fonts)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/casefile.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon: the drawing itself, and bitmap sizes for desktops that want them,
# rasterised at build time by the game's own SVG loader.
set(icon_svg ${PROJECT_SOURCE_DIR}/packaging/icons/casefile.svg)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
add_executable(casefile_icon_rasterizer ${PROJECT_SOURCE_DIR}/tools/IconRasterizer.cpp)
target_link_libraries(casefile_icon_rasterizer PRIVATE engine_gfx)
casefile_warnings(casefile_icon_rasterizer)
set(icon_pngs "")
foreach(size IN ITEMS 48 128 256)
  set(png ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/casefile.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps
    COMMAND casefile_icon_rasterizer ${icon_svg} ${png} ${size}
    DEPENDS casefile_icon_rasterizer ${icon_svg}
    COMMENT "Rasterising the icon at ${size} px" VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(casefile_icons ALL DEPENDS ${icon_pngs})
