# The stage tests build their stage-file fixtures with the asset writers.
target_link_libraries(${TEST_TARGET} PRIVATE zuruza_assetlib)
