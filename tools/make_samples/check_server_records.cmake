# Checks that make_server_records still writes exactly the records of the servers' formats that
# the tests read. Run with -DMAKE=generator -DRECORDS=folder -DWORK=scratch-folder.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${MAKE} ${WORK} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_server_records failed (${result})")
endif()
file(GLOB generated RELATIVE ${WORK} ${WORK}/*)
file(GLOB checked_in RELATIVE ${RECORDS} ${RECORDS}/*)
if(NOT generated STREQUAL checked_in)
  message(FATAL_ERROR "make_server_records writes ${generated}; the folder holds ${checked_in}")
endif()
foreach(name ${generated})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name} ${RECORDS}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "tests/formats/server_records/${name} is not what make_server_records writes")
  endif()
endforeach()
