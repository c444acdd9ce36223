# The battlefield picture's scene is shared with zuruza-field-shot.
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tools/avatars/field_scene.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tools/avatars)
