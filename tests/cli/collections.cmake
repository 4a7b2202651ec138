# A file of several games: every game is read, info prints an entry for each, render and
# convert write an output each (NAME-N from the second on), --game N takes one, and summaries
# count games. Run with -DTOOL=tool -DSAMPLES=folder -DDATA=tests/cli -DWORK=scratch-folder.
include(${CMAKE_CURRENT_LIST_DIR}/tool_steps.cmake)
set(games ${DATA}/collection.sgf)

tool(0 info ${games})
expect_match("${tool_out}" "^file: [^\n]*collection.sgf \\(game 1\\)\nblack: Kim\n")
expect_match("${tool_out}" "\n\nfile: [^\n]*collection.sgf \\(game 2\\)\nblack: Lee\n")
expect_match("${tool_err}" "collection.sgf \\(game 1\\): move 3 B\\[cc\\] not played: a stone stands on that point\n")
expect_match("${tool_err}" "\n2 games of 1 file: 2 read, 0 failed\n$")

# One output per game, each holding its own game alone.
file(MAKE_DIRECTORY ${WORK}/sgf)
tool(0 convert ${games} -o ${WORK}/sgf/out.sgf)
expect_files(${WORK}/sgf out.sgf out-2.sgf)
file(READ ${WORK}/sgf/out.sgf first)
file(READ ${WORK}/sgf/out-2.sgf second)
expect_match("${first}" "^\\(;[^(]*PB\\[Kim\\]")
expect_lacks("${first}" "Lee")
expect_match("${second}" "^\\(;[^(]*PB\\[Lee\\]")
expect_lacks("${second}" "Kim")

# Into a folder with another file; the summary counts games.
file(MAKE_DIRECTORY ${WORK}/in)
file(COPY_FILE ${games} ${WORK}/in/games.sgf)
file(COPY_FILE ${DATA}/ko.sgf ${WORK}/in/ko.sgf)
tool(0 render ${WORK}/in -o ${WORK}/pictures --size 40)
expect_files(${WORK}/pictures games.sgf.png games.sgf-2.png ko.sgf.png)
expect_match("${tool_err}" "\n3 games of 2 files: 3 read, 3 written, 0 skipped, 0 failed\n$")

# --game N: that game alone, to -o as given; a game the file lacks fails; standard output
# takes one game.
tool(0 convert ${games} --game 2 -o ${WORK}/sgf/second.sgf)
expect_files(${WORK}/sgf out.sgf out-2.sgf second.sgf)
file(READ ${WORK}/sgf/second.sgf only)
expect_match("${only}" "PB\\[Lee\\]")
tool(0 info --game 2 ${games})
expect_match("${tool_out}" "^black: Lee\n")
tool(1 info --game 3 ${games})
expect_match("${tool_err}" "collection.sgf: holds 2 games; it has no game 3\n")
tool(1 render ${games} -o -)
expect_match("${tool_err}" "collection.sgf: holds 2 games; -o - takes one \\(--game N\\)\n")
expect_match("${tool_out}" "^$")
