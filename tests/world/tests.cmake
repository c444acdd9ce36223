# The map tests build their container fixtures with the asset writers.
target_link_libraries(${TEST_TARGET} PRIVATE zuruza_assetlib)
