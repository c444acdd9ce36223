# The font checks read the glyph maps of the packaged fonts with FreeType.
pkg_check_modules(ZURUZA_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::ZURUZA_FREETYPE)
