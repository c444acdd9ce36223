# Warnings on, and clean, for every target of the project.
# GCC 12 reports a false -Wstringop-overread inside std::lexicographical_compare
# when vectors of bytes are map keys (the asset tools dedupe pictures so); it
# is switched off for GCC only.
option(ZURUZA_WERROR "Treat warnings as errors (the debug preset, which the tests and CI build)" OFF)

function(zuruza_warnings target)
  if(ZURUZA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wno-unused-parameter
    $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>
    $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overread>)
endfunction()
