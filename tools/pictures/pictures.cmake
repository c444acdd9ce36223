# pictures.cmake — writes the header of picture indices from the art
# manifests: one namespace per image set the game draws (pic::play,
# pic::menu, ...: the set's array name without "img", in lower case) and
# one constant per manifest entry that has a "name" (kName = index).
#
#   cmake -DMANIFEST_DIR=<assets/art/manifest> -DOUT=<pictures.h> -P pictures.cmake
#
# A name given twice in one set, or a name that is not an identifier, stops
# the build with the manifest's file name.
cmake_minimum_required(VERSION 3.25)

if(NOT MANIFEST_DIR OR NOT OUT)
  message(FATAL_ERROR "pictures.cmake: MANIFEST_DIR and OUT are required")
endif()

file(GLOB manifests ${MANIFEST_DIR}/*.json)
list(SORT manifests)

# The constants of one set, as lines of the header.
function(zuruza_set_constants manifest set_json out_var)
  string(JSON array ERROR_VARIABLE no_array GET "${set_json}" array)
  if(no_array)
    set(${out_var} "" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "^img" "" space "${array}")
  string(TOLOWER "${space}" space)
  string(JSON count LENGTH "${set_json}" images)
  set(lines "")
  set(seen "")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON image GET "${set_json}" images ${i})
      string(JSON name ERROR_VARIABLE no_name GET "${image}" name)
      if(no_name)
        continue()
      endif()
      string(JSON index GET "${image}" index)
      if(NOT name MATCHES "^[A-Z][A-Za-z0-9]*$")
        message(FATAL_ERROR "${manifest}: ${array} image ${index}: name \"${name}\" is not a CamelCase identifier")
      endif()
      if(name IN_LIST seen)
        message(FATAL_ERROR "${manifest}: ${array} names \"${name}\" twice")
      endif()
      list(APPEND seen ${name})
      string(APPEND lines "constexpr int k${name} = ${index};\n")
    endforeach()
  endif()
  if(lines STREQUAL "")
    set(${out_var} "" PARENT_SCOPE)
  else()
    set(${out_var} "namespace ${space} {   // ${array}\n${lines}}  // namespace ${space}\n" PARENT_SCOPE)
  endif()
endfunction()

set(body "")
foreach(manifest ${manifests})
  file(READ ${manifest} doc)
  get_filename_component(short ${manifest} NAME)
  string(JSON sets ERROR_VARIABLE bad GET "${doc}" sets)
  if(bad)
    message(FATAL_ERROR "${manifest}: no \"sets\" list")
  endif()
  string(JSON set_count LENGTH "${doc}" sets)
  if(set_count EQUAL 0)
    continue()
  endif()
  math(EXPR last_set "${set_count} - 1")
  foreach(s RANGE ${last_set})
    string(JSON set_json GET "${doc}" sets ${s})
    zuruza_set_constants(${short} "${set_json}" text)
    if(NOT text STREQUAL "")
      string(APPEND body "\n// ${short}\n${text}")
    endif()
  endforeach()
endforeach()

set(header "// pictures.h — written by tools/pictures/pictures.cmake from the art\n")
string(APPEND header "// manifests; do not edit. Each constant is a picture index of its set.\n")
string(APPEND header "#pragma once\n\nnamespace pic {\n${body}\n}  // namespace pic\n")

# Rewrite only on a change, so a manifest edit that names nothing new does
# not rebuild the game.
if(EXISTS ${OUT})
  file(READ ${OUT} old)
  if(old STREQUAL header)
    return()
  endif()
endif()
file(WRITE ${OUT} "${header}")
