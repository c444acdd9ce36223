# The writer tests build fixtures with the asset writers.
target_link_libraries(${TEST_TARGET} PRIVATE zuruza_assetlib)
find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(${TEST_TARGET} PRIVATE nlohmann_json::nlohmann_json)
target_compile_definitions(${TEST_TARGET} PRIVATE ZURUZA_ART_MANIFEST_DIR="${PROJECT_SOURCE_DIR}/assets/art/manifest")
# The builder tests run the builder and read its atlases back with cairo.
add_dependencies(${TEST_TARGET} zuruza-assets)
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAIRO_TESTS REQUIRED IMPORTED_TARGET cairo)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::CAIRO_TESTS)
# The window seam test runs the program under Xvfb and reads the window
# back with zuruza-xgrab.
add_dependencies(${TEST_TARGET} zuruza)
if(TARGET zuruza-xgrab)
  add_dependencies(${TEST_TARGET} zuruza-xgrab)
endif()
# The campaign chart test runs the chart tool.
add_dependencies(${TEST_TARGET} zuruza-campaign-chart)
