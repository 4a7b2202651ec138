# A record's game tree through the tool: SGF converted to SGF keeps every node, comment,
# variation and unknown property, and converts again to the same file; converted to BDW, the
# tool says per file what BDW cannot keep; info counts nodes, comments and variations.
# Run with -DTOOL=tool -DDATA=tests/cli -DWORK=scratch-folder.
include(${CMAKE_CURRENT_LIST_DIR}/tool_steps.cmake)
set(lecture ${DATA}/lecture.sgf)

# The file as written, its AP (the tool's version) left empty.
function(written file out)
  file(READ ${file} content)
  string(REGEX REPLACE "AP\\[[^]]*\\]" "AP[]" content "${content}")
  set(${out} "${content}" PARENT_SCOPE)
endfunction()

tool(0 convert ${lecture} -o ${WORK}/out.sgf)
if(NOT tool_err STREQUAL "1 read, 0 failed\n" AND NOT tool_err STREQUAL "")
  message(FATAL_ERROR "a tree kept whole needs no note:\n${tool_err}")
endif()
written(${WORK}/out.sgf once)
file(READ ${DATA}/lecture_written.sgf expected)
if(NOT once STREQUAL expected)
  message(FATAL_ERROR "out.sgf holds:\n${once}\nexpected:\n${expected}")
endif()
tool(0 convert ${WORK}/out.sgf -o ${WORK}/again.sgf)
written(${WORK}/again.sgf twice)
if(NOT twice STREQUAL once)
  message(FATAL_ERROR "converted again, the file changed:\n${twice}")
endif()

# BDW keeps the main line only, and says so for each file that loses something.
file(MAKE_DIRECTORY ${WORK}/bdw)
tool(0 convert ${lecture} ${DATA}/ko.sgf --to bdw -o ${WORK}/bdw)
expect_match("${tool_err}" "lecture.sgf: BDW keeps one line and no comments; 3 comments and 2 variations are left out\n")
expect_lacks("${tool_err}" "ko.sgf: BDW keeps one line")

# info counts the tree; a record without one is a line of a root and its moves.
tool(0 info ${lecture})
expect_match("${tool_out}" "moves: 3\nnodes: 7\ncomments: 3\nvariations: 2\n$")
tool(0 info ${DATA}/from_move_5.bdw)
expect_match("${tool_out}" "moves: 2\nnodes: 3\ncomments: 0\nvariations: 0\n$")
tool(0 info --json ${lecture})
foreach(field "nodes@7" "comments@3" "variations@2")
  string(REPLACE "@" ";" field "${field}")
  list(GET field 0 key)
  list(GET field 1 expected)
  string(JSON value GET "${tool_out}" ${key})
  if(NOT value STREQUAL expected)
    message(FATAL_ERROR "${key} is '${value}', expected ${expected}: ${tool_out}")
  endif()
endforeach()
