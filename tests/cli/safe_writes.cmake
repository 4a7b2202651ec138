# Writing is safe: a write that fails leaves the old file and nothing else; what is not a
# regular file is never replaced; standard input and output work as files do.
# Run with -DTOOL=tool -DSAMPLES=folder -DWORK=scratch-folder.
include(${CMAKE_CURRENT_LIST_DIR}/tool_steps.cmake)
set(sample ${SAMPLES}/sample.sgf)

# A file size limit of 1 KB stops the picture midway (the process is killed or fails).
file(WRITE ${WORK}/out.png "old")
execute_process(COMMAND sh -c "ulimit -f 1; exec \"$0\" render \"$1\" -o \"$2\" --force" ${TOOL}
                        ${sample} ${WORK}/out.png RESULT_VARIABLE code ERROR_QUIET)
if(code EQUAL 0)
  message(FATAL_ERROR "a write beyond the file size limit succeeded")
endif()
expect_content(${WORK}/out.png "old")
expect_files(${WORK} out.png)

# Without --force an existing output is left alone; a run asked for that one output fails.
tool(1 render ${sample} -o ${WORK}/out.png)
expect_content(${WORK}/out.png "old")
expect_match("${tool_err}" "out.png: exists; skipped")

# A named pipe and a symbolic link stay as they are, even with --force.
execute_process(COMMAND mkfifo ${WORK}/pipe.png)
tool(1 render ${sample} -o ${WORK}/pipe.png --force)
expect_match("${tool_err}" "pipe.png: not a regular file; left alone")
execute_process(COMMAND test -p ${WORK}/pipe.png RESULT_VARIABLE not_pipe)
if(not_pipe)
  message(FATAL_ERROR "the named pipe was replaced")
endif()
file(WRITE ${WORK}/target.sgf "keep")
file(CREATE_LINK target.sgf ${WORK}/link.sgf SYMBOLIC)
tool(1 convert ${sample} -o ${WORK}/link.sgf --force)
expect_content(${WORK}/target.sgf "keep")
if(NOT IS_SYMLINK ${WORK}/link.sgf)
  message(FATAL_ERROR "the symbolic link was replaced")
endif()

# Standard input with --format, standard output with -o -.
tool(0 text ${sample})
set(from_file "${tool_out}")
execute_process(COMMAND ${TOOL} text - --format sgf INPUT_FILE ${sample} OUTPUT_VARIABLE from_stdin
                RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT from_stdin STREQUAL from_file)
  message(FATAL_ERROR "text of standard input (${code}): ${from_stdin}")
endif()
execute_process(COMMAND ${TOOL} render - --format mgt -o - --size 80x60
                INPUT_FILE ${SAMPLES}/sample.mgt OUTPUT_FILE ${WORK}/stdout.png RESULT_VARIABLE code)
png_size(${WORK}/stdout.png size)
if(NOT code EQUAL 0 OR NOT size STREQUAL "80x60")
  message(FATAL_ERROR "render to standard output (${code}) gave ${size}")
endif()
tool(0 convert ${SAMPLES}/sample.bdw -o -)
expect_match("${tool_out}" "^\\(;FF\\[4\\]")
tool(0 convert ${sample} -o - --to bdw)
expect_match("${tool_out}" "^P=B,1;")
expect_match("${tool_err}" "BDW keeps no game facts")
