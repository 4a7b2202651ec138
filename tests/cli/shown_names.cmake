# File names as the tool shows them to people: control characters and bytes that are not UTF-8
# are escaped wherever a name reaches standard error or the human output, so a name cannot end a
# line or drive the terminal; JSON Lines keep the name as it is (their writer escapes it).
# Run with -DTOOL=tool -DSAMPLES=folder -DWORK=scratch-folder.
include(${CMAKE_CURRENT_LIST_DIR}/tool_steps.cmake)

string(ASCII 27 esc)
string(ASCII 7 bel)
string(ASCII 9 tab)
string(ASCII 13 cr)
string(ASCII 127 del)
string(ASCII 194 155 csi)  # U+009B, the C1 control sequence introducer
string(ASCII 194 160 nbsp) # U+00A0, the first character after the C1 controls
string(ASCII 255 ff)
string(ASCII 226 130 outOfEnd) # the first two bytes of a three-byte character
string(ASCII 192 128 overlong) # NUL written in two bytes
string(ASCII 237 160 128 surrogate)

# Each raw name and how it is shown; a name that does not exist fails naming itself.
set(raw "new\nline" "a${esc}[31mred" "t${tab}c${cr}b${bel}" "d${del}" "c1${csi}2J" "nb${nbsp}sp"
        "x${ff}y" "cut${outOfEnd}" "o${overlong}" "s${surrogate}" "back\\n" "김흑돌")
set(shown "new\\nline" "a\\x1b[31mred" "t\\tc\\rb\\x07" "d\\x7f" "c1\\u009b2J" "nb${nbsp}sp"
          "x\\xffy" "cut\\xe2\\x82" "o\\xc0\\x80" "s\\xed\\xa0\\x80" "back\\\\n" "김흑돌")
foreach(raw_name shown_name IN ZIP_LISTS raw shown)
  tool(1 text "${WORK}/${raw_name}.sgf")
  set(expected "dolmira: ${WORK}/${shown_name}.sgf: cannot open: No such file or directory\n")
  if(NOT tool_err STREQUAL expected)
    message(FATAL_ERROR "stderr:\n${tool_err}\nexpected:\n${expected}")
  endif()
endforeach()

# Records under such names: the headers of info and text, notes, failures, skipped outputs and
# usage errors show them escaped; no escape character reaches either stream.
macro(tool_seen)
  tool(${ARGV})
  string(APPEND seen "${tool_out}${tool_err}")
endmacro()

set(in ${WORK}/in)
file(MAKE_DIRECTORY ${in} ${WORK}/ko)
file(COPY_FILE ${SAMPLES}/sample.sgf "${in}/new\nline.sgf")
file(COPY_FILE ${SAMPLES}/sample.sgf "${in}/a${esc}[31mred.sgf")
file(WRITE "${in}/junk${esc}]0;title${bel}.sgf" "no record")
file(COPY_FILE ${DATA}/ko.sgf "${WORK}/ko/${esc}[2Jko.sgf")

tool_seen(1 info ${in})
expect_contains("${tool_out}" "file: ${in}/a\\x1b[31mred.sgf\nblack: 김흑돌\n")
expect_contains("${tool_out}" "\nfile: ${in}/new\\nline.sgf\nblack: 김흑돌\n")
expect_contains("${tool_err}" "dolmira: ${in}/junk\\x1b]0;title\\x07.sgf: no record found")
expect_match("${tool_err}" "\n2 read, 1 failed\n$")
tool_seen(1 text ${in})
expect_contains("${tool_out}" "${in}/new\\nline.sgf: P=B,1;")
tool_seen(1 convert ${in} -o ${WORK}/out --quiet)
tool_seen(1 convert ${in} -o ${WORK}/out)
expect_contains("${tool_err}" "out/a\\x1b[31mred.sgf.sgf: exists; skipped")
expect_contains("${tool_err}" "out/new\\nline.sgf.sgf: exists; skipped")
# A "[" keeps CMake from splitting a list at the ";" after it: such names come last.
tool_seen(0 render --range 1-15 --notes stderr -o ${WORK}/ko.png "${WORK}/ko/${esc}[2Jko.sgf")
expect_contains("${tool_err}" "${WORK}/ko/\\x1b[2Jko.sgf: moves 1-15: 12 at 8")
tool_seen(2 render ${SAMPLES}/sample.sgf -o "${WORK}/${esc}[2J.gif")
expect_contains("${tool_err}" "not ${WORK}/\\x1b[2J.gif")
tool_seen(2 render "--bogus${esc}[2J")
expect_contains("${tool_err}" "--bogus\\x1b[2J")
expect_lacks("${seen}" "${esc}")

# JSON Lines carry the name itself.
tool(0 info --json "${in}/new\nline.sgf")
string(JSON file GET "${tool_out}" file)
if(NOT file STREQUAL "${in}/new\nline.sgf")
  message(FATAL_ERROR "JSON names the file '${file}'")
endif()
