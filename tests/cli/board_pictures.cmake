# The board alone as players read it, and the picture formats. Pictures whose pixels are the
# behaviour are byte for byte those of the tests' folder: a 9 x 9 board with its coordinates and
# star points, a window of the board, the board's own ruler, a diagram with its notes. Run with
# -DTOOL=tool -DSAMPLES=folder -DDATA=tests/cli -DWORK=folder.
include(${CMAKE_CURRENT_LIST_DIR}/tool_steps.cmake)

foreach(case "nine_by_nine@${DATA}/nine.sgf|--size|120"
        "view_window@${SAMPLES}/sample.sgf|--view|1,10,10,19|--size|160"
        "design_ruler@${SAMPLES}/sample.sgf|--coordinates|design|--move|20|--size|120"
        "diagram_notes@${DATA}/ko.sgf|--range|1-15|--size|200")
  string(REPLACE "@" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 arguments)
  string(REPLACE "|" ";" arguments "${arguments}")
  tool(0 render ${arguments} -o ${WORK}/${name}.png)
  file(SHA256 ${WORK}/${name}.png drawn)
  file(SHA256 ${DATA}/${name}.png expected)
  if(NOT drawn STREQUAL expected)
    message(FATAL_ERROR "render ${arguments} differs from ${DATA}/${name}.png")
  endif()
endforeach()

# The style is a word after --coordinates or a value after "="; any other word is a record.
tool(0 render ${SAMPLES}/sample.sgf --move 20 --size 120 --coordinates=design -o ${WORK}/eq.png)
file(SHA256 ${WORK}/eq.png joined)
file(SHA256 ${DATA}/design_ruler.png apart)
if(NOT joined STREQUAL apart)
  message(FATAL_ERROR "--coordinates=design draws otherwise than --coordinates design")
endif()
tool(1 render --coordinates ${WORK}/none.sgf -o ${WORK}/x.png)
expect_match("${tool_err}" "none.sgf: cannot open")
tool(2 render --coordinates=ruler ${SAMPLES}/sample.sgf -o ${WORK}/x.png)
expect_match("${tool_err}" "--coordinates takes design or nothing, not ruler")

# Diagram notes: in the picture by default, on standard error or nowhere when asked; the
# picture without them is the same either way.
foreach(place picture stderr none)
  tool(0 render ${DATA}/ko.sgf --range 1-15 --size 200 --notes ${place} -o ${WORK}/${place}.png)
  file(SHA256 ${WORK}/${place}.png ${place})
  if(place STREQUAL "stderr")
    expect_match("${tool_err}" "ko.sgf: moves 1-15: 12 at 8, 15 at 9\n$")
  else()
    expect_lacks("${tool_err}" "12 at 8")
  endif()
endforeach()
if(NOT stderr STREQUAL none OR picture STREQUAL none)
  message(FATAL_ERROR "notes in the picture should change it, on standard error not")
endif()
# The panel's picture keeps its layout: its notes go to standard error.
tool(0 render ${DATA}/ko.sgf --range 1-15 --viewer -o ${WORK}/viewer.png)
expect_match("${tool_err}" "moves 1-15: 12 at 8, 15 at 9")

# Windows: reversed or beyond 19 lines are usage errors, beyond the record's board a failure of
# the record, told before its output is skipped.
tool(2 render ${SAMPLES}/sample.sgf --view 10,10,5,5 -o ${WORK}/x.png)
expect_match("${tool_err}" "left column and the top row first")
tool(2 render ${SAMPLES}/sample.sgf --view 1,1,20,20 -o ${WORK}/x.png)
expect_match("${tool_err}" "--view counts lines 1 to 19")
file(WRITE ${WORK}/exists.png "old")
tool(1 render ${DATA}/nine.sgf --view 1,1,10,10 -o ${WORK}/exists.png)
expect_match("${tool_err}" "nine.sgf: --view 1,1,10,10 reaches beyond the record's board of 9 lines")

# JPEG and WebP by extension, or by --to into folders; any other extension is refused.
tool(0 render ${DATA}/nine.sgf --size 64 -o ${WORK}/nine.jpg)
file(READ ${WORK}/nine.jpg head LIMIT 3 HEX)
expect_match("${head}" "^ffd8ff$")
tool(0 render ${DATA}/nine.sgf --size 64 -o ${WORK}/nine.webp)
file(READ ${WORK}/nine.webp head LIMIT 16 HEX)
expect_match("${head}" "^52494646........5745425056503820$")
file(MAKE_DIRECTORY ${WORK}/in)
file(COPY_FILE ${DATA}/nine.sgf ${WORK}/in/a.sgf)
file(COPY_FILE ${DATA}/ko.sgf ${WORK}/in/b.sgf)
tool(0 render ${WORK}/in --size 64 --to webp -o ${WORK}/out)
expect_files(${WORK}/out a.sgf.webp b.sgf.webp)
tool(2 render ${DATA}/nine.sgf --to sgf -o -)
expect_match("${tool_err}" "--to is png, jpg or webp, not sgf")
tool(2 render ${DATA}/nine.sgf --to webp -o ${WORK}/x.png)
expect_match("${tool_err}" "is a PNG file, but --to asks for WebP")
