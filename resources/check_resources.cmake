# cmake -DGENERATOR=<make_resources> -DSOURCE_DIR=<resources folder> -DWORK_DIR=<scratch> -P
#       check_resources.cmake
# Fails when the checked-in files differ from what the generator writes now.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${GENERATOR}" "${WORK_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_resources failed: ${result}")
endif()
foreach(name blank.jpg table_wood.bmp stone_black.bmp stone_white.bmp set_stone.wav)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SOURCE_DIR}/${name}"
                          "${WORK_DIR}/${name}" RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "resources/${name} is not what make_resources writes; "
                        "run make_resources resources and check the pictures in")
  endif()
endforeach()
