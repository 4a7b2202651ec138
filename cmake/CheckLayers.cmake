# Holds every file of the core to its layers: each include of a header of the core names a header
# of the file's own layer or of a layer below it, and each source lies in its layer's folder and
# in that layer's source list. Every offence is reported as FILE:LINE; the script fails if there
# is any.
#   cmake -DSOURCE_DIR=<src> -DLAYER_TABLE=<build>/src/layers.cmake -P CheckLayers.cmake
# The table (written by the build, see DolmiraLayers.cmake) gives LAYERS from the bottom up and,
# for each layer, its FOLDER, the layers it may include (REACH) and its SOURCES.
cmake_minimum_required(VERSION 3.25)
include(${LAYER_TABLE})
get_filename_component(root_name ${SOURCE_DIR} NAME)

# layer_of(PATH OUT): the layer whose folder holds PATH (relative to SOURCE_DIR), the deepest
# folder winning (platform/widgets before platform); empty when no layer's folder holds it.
function(layer_of path out)
  set(found "")
  set(found_length 0)
  foreach(layer ${LAYERS})
    string(LENGTH "${${layer}_FOLDER}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${${layer}_FOLDER}/" AND length GREATER found_length)
      set(found ${layer})
      set(found_length ${length})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(offences 0)
# offence(FILE LINE TEXT): reports one offence at FILE:LINE (no line when LINE is 0).
macro(offence file line text)
  if(${line} EQUAL 0)
    message(NOTICE "${root_name}/${file}: ${text}")
  else()
    message(NOTICE "${root_name}/${file}:${line}: ${text}")
  endif()
  math(EXPR offences "${offences} + 1")
endmacro()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(SORT files)
foreach(file ${files})
  layer_of(${file} layer)
  if(NOT layer)
    offence(${file} 0 "lies in no layer's folder")
    continue()
  endif()
  if(file MATCHES "\\.cpp$")
    string(LENGTH "${${layer}_FOLDER}/" folder_length)
    string(SUBSTRING ${file} ${folder_length} -1 name)
    if(NOT name IN_LIST ${layer}_SOURCES)
      offence(${file} 0 "is not among the sources of layer ${layer}")
    endif()
  endif()

  # One list element per line: the characters a CMake list treats specially are set aside first
  # (a line's own ';', brackets that would join lines, a backslash that would escape a line end).
  file(READ ${SOURCE_DIR}/${file} text)
  string(REGEX REPLACE "[][;\\]" " " text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  get_filename_component(file_folder ${file} DIRECTORY)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
      continue()
    endif()
    set(quoted ${CMAKE_MATCH_1})
    set(header ${CMAKE_MATCH_2})
    # A quoted name is looked up beside the including file first, as the compiler does.
    if(quoted STREQUAL "\"" AND EXISTS ${SOURCE_DIR}/${file_folder}/${header})
      file(RELATIVE_PATH header_path ${SOURCE_DIR} ${SOURCE_DIR}/${file_folder}/${header})
    else()
      set(header_path ${header})
    endif()
    layer_of(${header_path} header_layer)
    if(NOT header_layer)
      # <...> names a system or library header; "..." must name one of the core.
      if(quoted STREQUAL "\"")
        offence(${file} ${number} "includes ${header}, which is in no layer of the core")
      endif()
    elseif(NOT header_layer STREQUAL layer AND NOT header_layer IN_LIST ${layer}_REACH)
      if(${layer}_REACH)
        list(JOIN ${layer}_REACH ", " below)
      else()
        set(below "no layer")
      endif()
      offence(${file} ${number} "includes ${header} of layer ${header_layer}, \
which is not below ${layer} (${layer} builds on ${below})")
    endif()
  endforeach()
endforeach()

list(LENGTH files file_count)
if(offences GREATER 0)
  message(FATAL_ERROR "Offences against the layers: ${offences} (in ${file_count} files)")
endif()
message(STATUS "${file_count} files of ${root_name}/ keep to the layers")
