# Outputs that exist: the record and the arguments are checked before an output is skipped; a
# run asked for one output that wrote none fails, also under --quiet; a summary tells skipped
# outputs under --quiet; --update replaces an output older than its record and nothing else;
# --name stem names outputs by the input's stem where that collides with nothing.
# Run with -DTOOL=tool -DSAMPLES=folder -DWORK=scratch-folder.
include(${CMAKE_CURRENT_LIST_DIR}/tool_steps.cmake)
set(sample ${WORK}/game.sgf)
file(COPY_FILE ${SAMPLES}/sample.sgf ${sample})

# Sets the time a file was last changed.
function(set_time file stamp)
  execute_process(COMMAND touch -d ${stamp} ${file} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(WRITE ${WORK}/out.png "old")
tool(1 render ${sample} --range 10-400 -o ${WORK}/out.png)
expect_match("${tool_err}" "game.sgf: the record has no move 400 \\(moves 1 to 250\\)\n$")
foreach(quiet "" "--quiet")
  tool(1 render ${sample} -o ${WORK}/out.png ${quiet})
  expect_match("${tool_err}" "^dolmira: [^\n]*out.png: exists; skipped \\(--force replaces it")
  expect_content(${WORK}/out.png "old")
endforeach()

# --update: an output older than its record is replaced, a newer one is left.
set_time(${sample} 2020-01-02)
set_time(${WORK}/out.png 2020-01-03)
tool(1 render ${sample} -o ${WORK}/out.png --update)
expect_match("${tool_err}" "out.png: newer than its record; skipped")
expect_content(${WORK}/out.png "old")
set_time(${WORK}/out.png 2020-01-01)
tool(0 render ${sample} -o ${WORK}/out.png --update --size 40)
png_size(${WORK}/out.png size)
if(NOT size STREQUAL "40x40")
  message(FATAL_ERROR "--update left the older output (${size})")
endif()

# Folders: under --quiet only the summary tells what was skipped; nothing skipped, no summary.
file(MAKE_DIRECTORY ${WORK}/in)
file(COPY_FILE ${sample} ${WORK}/in/a.sgf)
file(COPY_FILE ${SAMPLES}/sample.bdw ${WORK}/in/b.bdw)
tool(0 convert ${WORK}/in -o ${WORK}/out --quiet)
expect_match("${tool_err}" "^$")
tool(0 convert ${WORK}/in -o ${WORK}/out --quiet)
expect_match("${tool_err}" "^0 read, 0 written, 2 skipped, 0 failed\n$")

# --name stem: game.png for game.sgf; two inputs of one stem, or a stem that names an input,
# keep the full name.
file(MAKE_DIRECTORY ${WORK}/stems)
file(COPY_FILE ${sample} ${WORK}/stems/game.sgf)
file(COPY_FILE ${SAMPLES}/sample.mgt ${WORK}/stems/game.mgt)
file(COPY_FILE ${SAMPLES}/sample.mgt ${WORK}/stems/solo.mgt)
file(COPY_FILE ${SAMPLES}/sample.bdw ${WORK}/stems/own.bdw)
file(COPY_FILE ${SAMPLES}/sample.sgf ${WORK}/stems/own.sgf)
tool(0 convert ${WORK}/stems --name stem -o ${WORK}/stems)
expect_files(${WORK}/stems game.sgf game.mgt solo.mgt own.bdw own.sgf game.sgf.sgf
             game.mgt.sgf solo.sgf own.bdw.sgf own.sgf.sgf)
file(MAKE_DIRECTORY ${WORK}/pictures)
tool(0 render ${WORK}/stems/solo.mgt --name stem -o ${WORK}/pictures --size 40)
expect_files(${WORK}/pictures solo.png)
