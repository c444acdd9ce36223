# The battle scene of the player's side is shared with the frame benchmark,
# so the frames it times are the frames held to no allocation here.
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/bench/player_scene.cpp ${PROJECT_SOURCE_DIR}/bench/drop_scene.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
