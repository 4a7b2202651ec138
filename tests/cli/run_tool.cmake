# Runs the command-line tool as a test: cmake -DTOOL=... -DARGS=a|b|c -DEXPECT_EXIT=n
# [-DINPUT_FILE=file] [-DEXPECT_STDOUT_FILE=file] [-DEXPECT_STDOUT=regex] [-DEXPECT_STDERR=regex]
# -P run_tool.cmake
# Arguments are joined by "|". Checks the exit code, the standard output against the file's
# content byte for byte or against the regular expression, and the standard error against its
# regular expression. INPUT_FILE is given as standard input. A run that does not end within a
# minute fails.
string(REPLACE "|" ";" args "${ARGS}")
set(input)
if(DEFINED INPUT_FILE)
  set(input INPUT_FILE ${INPUT_FILE})
endif()
execute_process(COMMAND ${TOOL} ${args} ${input} RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 60)
if(NOT "${code}" STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_EXIT}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED EXPECT_STDOUT_FILE)
  file(READ "${EXPECT_STDOUT_FILE}" expected)
  if(NOT "${out}" STREQUAL "${expected}")
    message(FATAL_ERROR "stdout:\n${out}\nexpected:\n${expected}")
  endif()
endif()
if(DEFINED EXPECT_STDOUT AND NOT "${out}" MATCHES "${EXPECT_STDOUT}")
  message(FATAL_ERROR "stdout:\n${out}\ndoes not match: ${EXPECT_STDOUT}")
endif()
if(DEFINED EXPECT_STDERR AND NOT "${err}" MATCHES "${EXPECT_STDERR}")
  message(FATAL_ERROR "stderr:\n${err}\ndoes not match: ${EXPECT_STDERR}")
endif()
