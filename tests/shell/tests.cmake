# The include check reads the same layer table the libraries are built from.
list(JOIN ZURUZA_LAYERS "|" zuruza_layers_table)
target_compile_definitions(${TEST_TARGET} PRIVATE ZURUZA_LAYERS_TABLE="${zuruza_layers_table}")
