# Standard output is checked: a write that fails (a full disk, a pipe closed early) is told,
# naming standard output and why, and the run exits with 1, whatever the command wrote there.
# Run with -DTOOL=tool -DSAMPLES=folder -DWORK=scratch-folder.
include(${CMAKE_CURRENT_LIST_DIR}/tool_steps.cmake)
set(sample ${SAMPLES}/sample.sgf)

foreach(case "--help" "--version" "help@render" "render@--help" "text@${sample}" "info@${sample}"
        "info@--json@${sample}" "info@${SAMPLES}" "convert@${sample}@-o@-"
        "render@${sample}@--size@40@-o@-")
  string(REPLACE "@" ";" arguments "${case}")
  execute_process(COMMAND ${TOOL} ${arguments} OUTPUT_FILE /dev/full ERROR_VARIABLE err
                  RESULT_VARIABLE code TIMEOUT 60)
  if(NOT code EQUAL 1 OR NOT err MATCHES "dolmira: standard output: No space left on device\n")
    message(FATAL_ERROR "dolmira ${arguments} > /dev/full: exit ${code}\n${err}")
  endif()
endforeach()

# A reader that stops after one byte: the picture is larger than a pipe holds.
execute_process(COMMAND ${TOOL} render ${sample} -o - COMMAND head -c 1 OUTPUT_QUIET
                ERROR_VARIABLE err RESULTS_VARIABLE codes TIMEOUT 60)
list(GET codes 0 code)
if(NOT code EQUAL 1 OR NOT err MATCHES "dolmira: standard output: Broken pipe\n")
  message(FATAL_ERROR "render into a pipe closed early: exit ${code}\n${err}")
endif()
