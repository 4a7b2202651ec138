# Fonts missing: characters no installed font has are told once, with the package to install;
# without any font the built-in glyphs still draw the numbers. Run with -DTOOL=tool
# -DSAMPLES=folder -DWORK=folder (fontconfig is pointed at configurations of the test's own).
include(${CMAKE_CURRENT_LIST_DIR}/tool_steps.cmake)

# A configuration with the Latin faces only, and one with no font at all.
set(latin ${WORK}/latin.conf)
set(empty ${WORK}/empty.conf)
file(GLOB liberation /usr/share/fonts/truetype/liberation*)
set(dirs)
foreach(dir ${liberation})
  string(APPEND dirs "<dir>${dir}</dir>")
endforeach()
file(WRITE ${latin} "<?xml version=\"1.0\"?><fontconfig>${dirs}<cachedir>${WORK}/cache</cachedir></fontconfig>")
file(WRITE ${empty} "<?xml version=\"1.0\"?><fontconfig><cachedir>${WORK}/cache</cachedir></fontconfig>")

function(render_with config)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${config} ${TOOL} render
                          ${ARGN} RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "render ${ARGN}: exit ${code}\n${err}")
  endif()
  set(render_err "${err}" PARENT_SCOPE)
endfunction()

# The diagram's marks are Hangul.
render_with(${latin} ${SAMPLES}/sample.bdt ${SAMPLES}/sample.sgf --size 100 -o ${WORK}/out)
expect_match("${render_err}" "dolmira: warning: no installed font has 가 나; drawn as boxes \\(install a font that has them, for Hangul the package fonts-nanum\\)\n2 read")
tool(0 render ${SAMPLES}/sample.bdt --size 100 -o ${WORK}/fonts.png)
expect_lacks("${tool_err}" "warning")

render_with(${empty} ${SAMPLES}/sample.sgf --size 100 -o ${WORK}/numbers.png)
render_with(${empty} ${SAMPLES}/sample.sgf --size 100 --no-numbers -o ${WORK}/bare.png)
file(SHA256 ${WORK}/numbers.png numbers)
file(SHA256 ${WORK}/bare.png bare)
if(numbers STREQUAL bare)
  message(FATAL_ERROR "without fonts the numbers are not drawn")
endif()
