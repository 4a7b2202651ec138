# The picture's size: the board alone is square, 500 pixels unless --size says otherwise; the
# viewer's picture is the panel's board. Pictures of a diagram and of the viewer are byte for
# byte those of the tests' folder. Run with -DTOOL=tool -DSAMPLES=folder -DDATA=tests/cli
# -DWORK=folder.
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

foreach(case "range_40_60@sample.sgf|--range|40-60|--size|160"
        "viewer_move_30@sample.bdw|--viewer|--size|240x151|--move|30")
  string(REPLACE "@" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 arguments)
  string(REPLACE "|" ";" arguments "${SAMPLES}/${arguments}")
  tool(0 render ${arguments} -o ${WORK}/${name}.png)
  file(SHA256 ${WORK}/${name}.png drawn)
  file(SHA256 ${DATA}/${name}.png expected)
  if(NOT drawn STREQUAL expected)
    message(FATAL_ERROR "render ${arguments} differs from ${DATA}/${name}.png")
  endif()
endforeach()
