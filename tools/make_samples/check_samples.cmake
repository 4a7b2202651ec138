# Checks the sample records: the generator still writes exactly the files in samples/, every
# game file gives the command-line tool the same record text as sample.sgf, the code page 949
# files give the same game facts, and the EPS diagram holds the stones of the .bdt it shows.
# Run with -DDOLMIRA=tool -DMAKE_SAMPLES=generator -DSAMPLES=folder -DWORK=scratch-folder.
cmake_minimum_required(VERSION 3.25)

function(run_tool out)
  execute_process(COMMAND ${DOLMIRA} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dolmira ${ARGN} failed (${result}): ${error}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${MAKE_SAMPLES} ${SAMPLES}/sample.sgf ${WORK} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_samples failed (${result})")
endif()
file(GLOB generated RELATIVE ${WORK} ${WORK}/*)
foreach(name ${generated})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name} ${SAMPLES}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "samples/${name} is not what make_samples writes")
  endif()
endforeach()

run_tool(game text ${SAMPLES}/sample.sgf)
if(NOT game MATCHES "O250=W,")
  message(FATAL_ERROR "sample.sgf does not hold its 250 moves: ${game}")
endif()
foreach(name sample-cp949.sgf sample.mgt sample.bdl sample.bdx sample.bdw sample.gib sample.ngf
             sample.ugi)
  run_tool(text text ${SAMPLES}/${name})
  if(NOT text STREQUAL game)
    message(FATAL_ERROR "${name} gives another record than sample.sgf:\n${text}")
  endif()
endforeach()

run_tool(facts info ${SAMPLES}/sample.sgf)
if(NOT facts MATCHES "black: 김흑돌\nblack rank: 5단\n")
  message(FATAL_ERROR "sample.sgf lost its players: ${facts}")
endif()
foreach(name sample-cp949.sgf sample.mgt)
  run_tool(text info ${SAMPLES}/${name})
  if(NOT text STREQUAL facts)
    message(FATAL_ERROR "${name} gives other game facts than sample.sgf: ${text}")
  endif()
endforeach()

# The stones of a diagram as "column,row,type" items, whatever their S record numbers.
function(diagram_stones out file)
  run_tool(text text ${file})
  string(REGEX MATCHALL "=[0-9]+,[0-9]+,[12]," stones "${text}")
  list(LENGTH stones count)
  if(count LESS 20)
    message(FATAL_ERROR "${file} shows ${count} stones: ${text}")
  endif()
  set(${out} "${stones}" PARENT_SCOPE)
endfunction()

diagram_stones(opening ${SAMPLES}/sample.bdt)
diagram_stones(eps ${SAMPLES}/sample.bdt.eps)
if(NOT eps STREQUAL opening)
  message(FATAL_ERROR "sample.bdt.eps shows other stones than sample.bdt")
endif()
foreach(part b01 b02 b03)
  diagram_stones(stones ${SAMPLES}/sample.${part})
endforeach()
