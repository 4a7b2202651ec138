# Folder runs: full names keep outputs of the same stem apart, -r walks subfolders, existing
# outputs are skipped unless --force, junk and link loops fail without stopping the run, and
# the summary counts all of it. Run with -DTOOL=tool -DSAMPLES=folder -DWORK=scratch-folder.
include(${CMAKE_CURRENT_LIST_DIR}/tool_steps.cmake)

set(in ${WORK}/in)
file(MAKE_DIRECTORY ${in}/sub)
file(COPY_FILE ${SAMPLES}/sample.sgf ${in}/game.sgf)
file(COPY_FILE ${SAMPLES}/sample.mgt ${in}/game.mgt)
file(COPY_FILE ${SAMPLES}/sample.bdw ${in}/sub/deep.bdw)
file(WRITE ${in}/junk.sgf "this is no record")
file(WRITE ${in}/notes.txt "not a record file; not read")
file(CREATE_LINK .. ${in}/sub/up SYMBOLIC)
file(CREATE_LINK self.sgf ${in}/self.sgf SYMBOLIC)

# Without -r: the two games of one stem both written, junk and the looping link failed.
tool(1 convert ${in} -o ${WORK}/out)
expect_files(${WORK}/out game.mgt.sgf game.sgf.sgf)
expect_match("${tool_err}" "junk.sgf: no record found")
expect_match("${tool_err}" "self.sgf: symbolic link loop")
expect_match("${tool_err}" "2 read, 2 written, 0 skipped, 2 failed\n$")

# With -r: the subfolder's file keeps its relative path; what exists is left as it was.
file(WRITE ${WORK}/out/game.sgf.sgf "old")
tool(1 convert -r ${in} -o ${WORK}/out)
expect_files(${WORK}/out game.mgt.sgf game.sgf.sgf sub/deep.bdw.sgf)
expect_content(${WORK}/out/game.sgf.sgf "old")
expect_match("${tool_err}" "game.sgf.sgf: exists; skipped")
expect_match("${tool_err}" "up: folder already read")
expect_match("${tool_err}" "1 read, 1 written, 2 skipped, 3 failed\n$")

# --force replaces regular files.
tool(1 convert -r --force ${in} -o ${WORK}/out)
file(READ ${WORK}/out/game.sgf.sgf replaced)
expect_match("${replaced}" "^\\(;FF\\[4\\]")
expect_match("${tool_err}" "3 read, 3 written, 0 skipped, 3 failed\n$")

# Pictures of one stem do not overwrite each other either; --quiet keeps only the failures.
tool(1 render ${in} -o ${WORK}/pictures --size 60 --quiet)
expect_files(${WORK}/pictures game.mgt.png game.sgf.png)
expect_match("${tool_err}" "^dolmira: [^\n]*self.sgf: [^\n]*\ndolmira: [^\n]*junk.sgf: [^\n]*\n$")

# Into its own folder: outputs go beside the inputs, and an input is never written over.
file(REMOVE ${in}/junk.sgf ${in}/self.sgf)
tool(0 convert ${in} -o ${in})
file(READ ${in}/game.sgf original)
tool(1 convert ${in} -o ${in} --force)
expect_content(${in}/game.sgf "${original}")
expect_match("${tool_err}" "game.sgf.sgf is an input of this run; not written")

# An unreadable folder is reported and the rest is read (root reads every folder).
execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT user STREQUAL "0")
  file(MAKE_DIRECTORY ${in}/locked)
  file(CHMOD ${in}/locked PERMISSIONS OWNER_WRITE)
  tool(1 text -r ${in})
  file(CHMOD ${in}/locked PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  expect_match("${tool_err}" "locked: cannot read folder")
  expect_match("${tool_out}" "game.sgf: P=B,1;")
endif()
