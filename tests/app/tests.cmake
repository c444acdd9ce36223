# The program's own parsers are tested directly; the program itself is run
# by the tests, so it is built first.
file(GLOB ZURUZA_APP_TESTED_SOURCES ${PROJECT_SOURCE_DIR}/app/*.cpp)
list(FILTER ZURUZA_APP_TESTED_SOURCES EXCLUDE REGEX "/main\\.cpp$")
target_sources(${TEST_TARGET} PRIVATE ${ZURUZA_APP_TESTED_SOURCES})
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR})
add_dependencies(${TEST_TARGET} zuruza)
# The install test installs this build tree into a temporary prefix.
target_compile_definitions(${TEST_TARGET} PRIVATE ZURUZA_CMAKE_COMMAND="${CMAKE_COMMAND}" ZURUZA_BUILD_DIR="${CMAKE_BINARY_DIR}")
# The campaign test draws the program's report with the chart tool.
add_dependencies(${TEST_TARGET} zuruza-campaign-chart)
