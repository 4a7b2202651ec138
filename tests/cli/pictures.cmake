# The picture's size: the board alone is square, 500 pixels unless --size says otherwise; the
# viewer's picture is the panel's board. Run with -DTOOL=tool -DSAMPLES=folder -DWORK=folder.
include(${CMAKE_CURRENT_LIST_DIR}/tool_steps.cmake)

foreach(case "@500x500" "--size=300@300x300" "--size|640x480@640x480" "--viewer@576x362"
        "--user-board@500x500" "--viewer|--size|200x100@200x100")
  string(REPLACE "@" ";" case "${case}")
  list(GET case 0 arguments)
  list(GET case 1 expected)
  string(REPLACE "|" ";" arguments "${arguments}")
  file(REMOVE ${WORK}/picture.png)
  tool(0 render ${SAMPLES}/sample.sgf --move 50 ${arguments} -o ${WORK}/picture.png)
  png_size(${WORK}/picture.png size)
  if(NOT size STREQUAL expected)
    message(FATAL_ERROR "render ${arguments} gave ${size}, expected ${expected}")
  endif()
endforeach()
