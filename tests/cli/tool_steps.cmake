# Helpers of the tool's scenario tests (cmake -P scripts run with -DTOOL=tool -DWORK=folder).
cmake_policy(VERSION 3.25)

# Runs the tool with the arguments after `expect_exit`; checks the exit code and leaves the
# standard output and error in `tool_out` and `tool_err`. A run that does not end within a minute
# fails the test instead of hanging it. TOOL_INPUT, when set, is given as standard input.
function(tool expect_exit)
  set(input)
  if(DEFINED TOOL_INPUT)
    set(input INPUT_FILE ${TOOL_INPUT})
  endif()
  execute_process(COMMAND ${TOOL} ${ARGN} ${input} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 60)
  if(NOT "${code}" STREQUAL "${expect_exit}")
    message(FATAL_ERROR "dolmira ${ARGN}: exit ${code}, expected ${expect_exit}\n"
                        "stdout: ${out}\nstderr: ${err}")
  endif()
  set(tool_out "${out}" PARENT_SCOPE)
  set(tool_err "${err}" PARENT_SCOPE)
endfunction()

function(expect_match text regex)
  if(NOT "${text}" MATCHES "${regex}")
    message(FATAL_ERROR "expected to match '${regex}':\n${text}")
  endif()
endfunction()

# Whether `text` holds `part` as it is (no regular expression).
function(expect_contains text part)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected to hold '${part}':\n${text}")
  endif()
endfunction()

function(expect_lacks text part)
  string(FIND "${text}" "${part}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "expected not to hold '${part}':\n${text}")
  endif()
endfunction()

function(expect_files folder)
  file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*)
  list(SORT found)
  set(expected ${ARGN})
  list(SORT expected)
  if(NOT "${found}" STREQUAL "${expected}")
    message(FATAL_ERROR "${folder} holds '${found}', expected '${expected}'")
  endif()
endfunction()

# The width and height of a PNG file, from its header.
function(png_size file out)
  file(READ ${file} header LIMIT 24 HEX)
  if(NOT header MATCHES "^89504e470d0a1a0a")
    message(FATAL_ERROR "${file} is not a PNG file")
  endif()
  string(SUBSTRING ${header} 32 8 width)
  string(SUBSTRING ${header} 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()

function(expect_content file expected)
  file(READ ${file} content)
  if(NOT "${content}" STREQUAL "${expected}")
    message(FATAL_ERROR "${file} holds '${content}', expected '${expected}'")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
