# The unit tests build their tables and motion files with the asset writers.
target_link_libraries(${TEST_TARGET} PRIVATE zuruza_assetlib)
