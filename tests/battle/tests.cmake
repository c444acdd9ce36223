# The stage tests build their stage-file fixtures with the asset writers and
# the stage tool's record writer.
target_link_libraries(${TEST_TARGET} PRIVATE zuruza_assetlib zuruza_stagelib)
