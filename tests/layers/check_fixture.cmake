# Runs the layer check on the fixture tree, whose files hold one offence of each kind beside
# includes that keep to the layers, and compares its report with expected_offences.txt line by
# line: the check must fail, name every offence at its file and line, and name nothing else.
#   cmake -DCHECK=<CheckLayers.cmake> -P check_fixture.cmake
set(here ${CMAKE_CURRENT_LIST_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${here}/fixture -DLAYER_TABLE=${here}/layers.cmake -P
          ${CHECK}
  RESULT_VARIABLE result
  ERROR_VARIABLE report)
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed the fixture tree:\n${report}")
endif()
string(REGEX MATCHALL "fixture/[^\n]*" offences "${report}")
list(JOIN offences "\n" offences)
file(READ ${here}/expected_offences.txt expected)
string(STRIP "${expected}" expected)
if(NOT offences STREQUAL expected)
  message(FATAL_ERROR "The check reported:\n${offences}\n\nexpected:\n${expected}")
endif()
