# The tool and the library give every file the same verdict: the tool's test files, the
# samples and the fuzz corpora, each under its own name and under the name of every record
# format (and two names no format takes), read by `dolmira text` and by Game::fromFile.
# Run with -DTOOL=tool -DLIBRARY=library_verdicts -DSOURCE=project-folder -DWORK=scratch-folder.
cmake_policy(VERSION 3.25)

# The names a file's bytes are read under besides its own: one of each format, a numbered part,
# a numbered name no format offers, and a name of no format.
set(extensions sgf mgt bdl bdt b07 bdx bdw eps x12 txt)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB_RECURSE sources LIST_DIRECTORIES false
     ${SOURCE}/tests/cli/* ${SOURCE}/samples/* ${SOURCE}/fuzz/corpus/* ${SOURCE}/fuzz/regressions/*)
list(SORT sources)
set(files)
set(index 0)
foreach(source IN LISTS sources)
  get_filename_component(name ${source} NAME)
  file(MAKE_DIRECTORY ${WORK}/${index})
  file(COPY_FILE ${source} ${WORK}/${index}/${name})
  list(APPEND files ${WORK}/${index}/${name})
  foreach(extension IN LISTS extensions)
    file(COPY_FILE ${source} ${WORK}/${index}/as.${extension})
    list(APPEND files ${WORK}/${index}/as.${extension})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

# The tool: a file without a line on standard error was read; a failure's reason gives the kind
# of error the library names for it.
# The library reads a file's first game as far as it goes; the tool is asked for the same.
execute_process(COMMAND ${TOOL} text --quiet --partial --game 1 ${files} RESULT_VARIABLE code OUTPUT_QUIET
                ERROR_VARIABLE tool_err TIMEOUT 300)
if(NOT code MATCHES "^[01]$")
  message(FATAL_ERROR "dolmira text: exit ${code}\n${tool_err}")
endif()
set(kinds
    "UnknownFormat@not a record format the tool reads"
    "BadRecord@not a record file|no record found|a zero byte at offset|is not a valid integer"
    "BoardTooLarge@board size .* is not supported"
    "MoveLimit@too many moves"
    "FileTooLarge@64 MB"
    "FileNotFound@cannot open")
function(tool_verdict file out)
  string(FIND "${tool_err}" "dolmira: ${file}: " at)
  if(at EQUAL -1)
    # The game of a file of several is named with its number.
    string(FIND "${tool_err}" "dolmira: ${file} (game 1): " at)
  endif()
  if(at EQUAL -1)
    set(${out} loaded PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${tool_err}" ${at} -1 line)
  string(REGEX REPLACE "\n.*" "" line "${line}")
  foreach(kind IN LISTS kinds)
    string(REPLACE "@" ";" kind "${kind}")
    list(GET kind 0 name)
    list(GET kind 1 reason)
    if(line MATCHES "${reason}")
      set(${out} ${name} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "unknown reason (${line})" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${LIBRARY} ${files} RESULT_VARIABLE code OUTPUT_VARIABLE library_out
                ERROR_VARIABLE library_err TIMEOUT 300)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "library_verdicts: exit ${code}\n${library_err}")
endif()

set(mismatches "")
set(seen)
foreach(file IN LISTS files)
  tool_verdict(${file} tool)
  string(FIND "${library_out}" "\t${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "library_verdicts gave no line for ${file}")
  endif()
  string(SUBSTRING "${library_out}" 0 ${at} before)
  string(REGEX REPLACE ".*\n" "" library "${before}")
  if(NOT tool STREQUAL library)
    string(APPEND mismatches "  ${file}: tool ${tool}, library ${library}\n")
  endif()
  list(APPEND seen ${library})
endforeach()
if(NOT mismatches STREQUAL "")
  message(FATAL_ERROR "the tool and the library disagree:\n${mismatches}")
endif()
# The files give every verdict that matters, so agreeing is not agreeing on one answer.
foreach(verdict loaded BadRecord UnknownFormat BoardTooLarge)
  if(NOT verdict IN_LIST seen)
    message(FATAL_ERROR "no file was given the verdict ${verdict}")
  endif()
endforeach()
list(LENGTH files count)
message(STATUS "${count} files, the same verdict from both")
