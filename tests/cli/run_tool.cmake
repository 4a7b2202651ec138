# Runs the command-line tool as a test: cmake -DTOOL=... -DARGS=a|b|c -DEXPECT_EXIT=n
# [-DEXPECT_STDOUT_FILE=file] [-DEXPECT_STDERR=regex] -P run_tool.cmake
# Arguments are joined by "|". Checks the exit code, the standard output against the file's
# content byte for byte, and the standard error against the regular expression.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${TOOL} ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT "${code}" STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_EXIT}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED EXPECT_STDOUT_FILE)
  file(READ "${EXPECT_STDOUT_FILE}" expected)
  if(NOT "${out}" STREQUAL "${expected}")
    message(FATAL_ERROR "stdout:\n${out}\nexpected:\n${expected}")
  endif()
endif()
if(DEFINED EXPECT_STDERR AND NOT "${err}" MATCHES "${EXPECT_STDERR}")
  message(FATAL_ERROR "stderr:\n${err}\ndoes not match: ${EXPECT_STDERR}")
endif()
