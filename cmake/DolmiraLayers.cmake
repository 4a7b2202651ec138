# The core's layers as libraries. Each layer is declared after the layers it builds on and may
# name only those, so its library links downwards only; `dolmira_write_layer_table` writes down
# what each layer may include and which sources it lists, for CheckLayers.cmake to hold every
# file of src/ to it.

# dolmira_add_layer(NAME [FOLDER folder] [BUILDS_ON layer...] SOURCES file...): the static
# library dolmira_NAME of the sources in FOLDER (NAME unless given, relative to src/), linking
# the layers it builds on.
function(dolmira_add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "BUILDS_ON;SOURCES")
  if(NOT arg_FOLDER)
    set(arg_FOLDER ${name})
  endif()
  get_property(declared GLOBAL PROPERTY DOLMIRA_LAYERS)
  set(reach)
  foreach(below ${arg_BUILDS_ON})
    if(NOT below IN_LIST declared)
      message(FATAL_ERROR "Layer ${name} builds on ${below}, which is not declared below it")
    endif()
    get_property(below_reach GLOBAL PROPERTY DOLMIRA_LAYER_${below}_REACH)
    list(APPEND reach ${below} ${below_reach})
  endforeach()
  list(REMOVE_DUPLICATES reach)

  set(target dolmira_${name})
  list(TRANSFORM arg_SOURCES PREPEND ${arg_FOLDER}/ OUTPUT_VARIABLE sources)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  # Users of the core get C++20 from it, as users of the library do.
  target_compile_features(${target} PUBLIC cxx_std_20)
  list(TRANSFORM arg_BUILDS_ON PREPEND dolmira_ OUTPUT_VARIABLE below_targets)
  target_link_libraries(${target} PUBLIC ${below_targets} PRIVATE dolmira_warnings)

  set_property(GLOBAL APPEND PROPERTY DOLMIRA_LAYERS ${name})
  set_property(GLOBAL PROPERTY DOLMIRA_LAYER_${name}_FOLDER ${arg_FOLDER})
  set_property(GLOBAL PROPERTY DOLMIRA_LAYER_${name}_REACH ${reach})
  set_property(GLOBAL PROPERTY DOLMIRA_LAYER_${name}_SOURCES ${arg_SOURCES})
endfunction()

# dolmira_write_layer_table(FILE): the declared layers as a script CheckLayers.cmake reads: the
# layers from the bottom up, and for each its folder, the layers it may include and its sources.
function(dolmira_write_layer_table file)
  get_property(layers GLOBAL PROPERTY DOLMIRA_LAYERS)
  set(table "# Written by the build from src/CMakeLists.txt.\nset(LAYERS ${layers})\n")
  foreach(layer ${layers})
    foreach(field FOLDER REACH SOURCES)
      get_property(value GLOBAL PROPERTY DOLMIRA_LAYER_${layer}_${field})
      string(APPEND table "set(${layer}_${field} ${value})\n")
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${table}" @ONLY)
endfunction()
