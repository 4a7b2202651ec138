# Standard input without --format: its first bytes tell the format, so every record file of
# the samples reads from standard input as it reads by name; bytes of no format fail.
# Run with -DTOOL=tool -DSAMPLES=folder -DWORK=scratch-folder.
include(${CMAKE_CURRENT_LIST_DIR}/tool_steps.cmake)

foreach(name sample.sgf sample.mgt sample.bdl sample.bdt sample.bdx sample.bdw sample.bdt.eps)
  tool(0 text ${SAMPLES}/${name})
  set(by_name "${tool_out}")
  set(TOOL_INPUT ${SAMPLES}/${name})
  tool(0 text -)
  unset(TOOL_INPUT)
  if(NOT tool_out STREQUAL by_name)
    message(FATAL_ERROR "${name} from standard input:\n${tool_out}\nby name:\n${by_name}")
  endif()
endforeach()

file(WRITE ${WORK}/junk "no record here")
set(TOOL_INPUT ${WORK}/junk)
tool(1 info -)
expect_match("${tool_err}" "^dolmira: standard input: its first bytes name no record format; give --format")
