# Records cut short fail by default, naming what they lack, in folders as well; --partial reads
# them as far as they go and says so. Run with -DTOOL=tool -DSAMPLES=folder -DWORK=folder.
include(${CMAKE_CURRENT_LIST_DIR}/tool_steps.cmake)

set(game "(;GM[1]SZ[19]PB[Lee];B[pd];W[dp];B[pp])")
set(in_node "file ends inside a node \\(a property value has no closing '\\]'\\)")
set(open "no closing parenthesis")
# Cuts: the number of bytes kept and what the file then lacks.
foreach(case "31@${in_node}" "29@${in_node}"
        "28@file ends inside a node \\(property W has no value\\)" "33@${open}" "32@${open}"
        "7@${open}")
  string(REPLACE "@" ";" case "${case}")
  list(GET case 0 length)
  list(GET case 1 lacks)
  string(SUBSTRING "${game}" 0 ${length} cut)
  file(WRITE ${WORK}/cut.sgf "${cut}")
  tool(1 info ${WORK}/cut.sgf)
  expect_match("${tool_err}" "cut.sgf: ${lacks}; not read \\(--partial")
  tool(0 info --partial ${WORK}/cut.sgf)
  expect_match("${tool_err}" "^[^\n]*cut.sgf: ${lacks}; read as far as it goes\n")
endforeach()

# Convert of a cut game: no clean copy without --partial; with it, the moves read are kept.
file(WRITE ${WORK}/cut.sgf "(;GM[1]SZ[19]PB[Lee];B[pd];W[d")
tool(1 convert ${WORK}/cut.sgf -o ${WORK}/cut-copy.sgf)
expect_files(${WORK} cut.sgf)
tool(0 convert --partial ${WORK}/cut.sgf -o -)
expect_match("${tool_out}" "PB\\[Lee\\]\n;B\\[pd\\]")
expect_match("${tool_err}" "move 2 W\\[d\\] not played: names no point")

# A real game cut at several places: each fails; in a folder each counts as failed.
file(READ ${SAMPLES}/sample.sgf whole)
string(LENGTH "${whole}" all)
math(EXPR last "${all} - 2")  # without the final ")" and line break
file(MAKE_DIRECTORY ${WORK}/folder)
foreach(length 300 1000 ${last})
  string(SUBSTRING "${whole}" 0 ${length} cut)
  file(WRITE ${WORK}/folder/cut-${length}.sgf "${cut}")
endforeach()
file(COPY_FILE ${SAMPLES}/sample.sgf ${WORK}/folder/whole.sgf)
tool(1 text ${WORK}/folder)
expect_match("${tool_err}" "cut-${last}.sgf: no closing parenthesis")
foreach(length 300 1000 ${last})
  expect_match("${tool_err}" "cut-${length}.sgf: (file ends inside a node|no closing parenthesis)")
endforeach()
expect_match("${tool_err}" "\n1 read, 3 failed\n$")
