# What the tool reads: a named pipe and a link to a device named on the command line are refused
# at once (a pipe would block the read and a device never ends), the rest of the run going on;
# files above 64 MB are refused without being read, also when sparse, and standard input keeps
# its 64 MB as well. The tool opens each file once and asks every later question of that open
# file, so a file swapped for a pipe between a check and the read cannot happen; that race has no
# test of its own. Run with -DTOOL=tool -DSAMPLES=folder -DWORK=scratch-folder.
include(${CMAKE_CURRENT_LIST_DIR}/tool_steps.cmake)

execute_process(COMMAND mkfifo ${WORK}/pipe.sgf COMMAND_ERROR_IS_FATAL ANY)
file(CREATE_LINK /dev/zero ${WORK}/zero.sgf SYMBOLIC)
tool(1 text ${WORK}/pipe.sgf ${WORK}/zero.sgf ${SAMPLES}/sample.sgf)
expect_match("${tool_err}" "dolmira: [^\n]*/pipe.sgf: not a regular file; not read\n")
expect_match("${tool_err}" "dolmira: [^\n]*/zero.sgf: not a regular file; not read\n")
expect_match("${tool_err}" "1 read, 2 failed\n$")
expect_match("${tool_out}" "sample.sgf: P=B,1;")

# 64 MB is read (and is no record); one byte more is refused before reading.
math(EXPR limit "64 << 20")
math(EXPR over "${limit} + 1")
foreach(size ${limit} ${over})
  execute_process(COMMAND truncate -s ${size} ${WORK}/${size}.bdl COMMAND_ERROR_IS_FATAL ANY)
endforeach()
tool(1 info ${WORK}/${limit}.bdl)
expect_match("${tool_err}" "${limit}.bdl: not a record file")
tool(1 info ${WORK}/${over}.bdl)
expect_match("${tool_err}" "${over}.bdl: [^\n]*holds ${over} bytes; files above 64 MB are not read")
set(TOOL_INPUT ${WORK}/${over}.bdl)
tool(1 text --format bdl -)
expect_match("${tool_err}" "standard input: holds more than 64 MB; records above 64 MB are not read\n$")
