# The sound checks decode the built files and exercise the synthesizer, so
# they link the sound tool's library (which brings Vorbis, LAME and mpg123).
target_link_libraries(${TEST_TARGET} PRIVATE zuruza_soundlib)
target_compile_definitions(${TEST_TARGET} PRIVATE ZURUZA_SOUND_SOURCES="${PROJECT_SOURCE_DIR}/assets/sounds")
