# The bash completion offers folders and record files whole, blanks and Korean in their names,
# with extglob and without. Run with -DCOMPLETION=cli/dolmira.bash -DWORK=scratch-folder.
include(${CMAKE_CURRENT_LIST_DIR}/tool_steps.cmake)

file(MAKE_DIRECTORY "${WORK}/my games" "${WORK}/기보 모음")
foreach(name "my game.sgf" "김흑돌 대 이백돌.SGF" "old part.b05" "notes.txt" "picture.png")
  file(WRITE "${WORK}/${name}" "")
endforeach()

# Completes `line` (the words so far, the last one being completed) in bash with `shopt`;
# gives each offer as an item of `out`, sorted.
function(complete shopt line out)
  file(WRITE ${WORK}/complete.sh "${shopt}\nsource '${COMPLETION}'\n"
       "compopt() { :; }\n"  # only a completion run by readline may set its options
       "COMP_WORDS=(${line})\nCOMP_CWORD=$((\${#COMP_WORDS[@]} - 1))\n"
       "_dolmira\nprintf '%s\\n' \"\${COMPREPLY[@]}\"\n")
  execute_process(COMMAND bash --norc --noprofile ${WORK}/complete.sh WORKING_DIRECTORY ${WORK}
                  OUTPUT_VARIABLE offers ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "completion failed (${code}): ${err}")
  endif()
  string(REPLACE "\n" ";" offers "${offers}")
  list(REMOVE_ITEM offers "")
  list(SORT offers)
  set(${out} "${offers}" PARENT_SCOPE)
endfunction()

foreach(shopt "shopt -u extglob" "shopt -s extglob")
  complete("${shopt}" "dolmira render ''" offers)
  set(expected "my games" "my game.sgf" "old part.b05" "기보 모음" "김흑돌 대 이백돌.SGF")
  list(SORT expected)
  if(NOT offers STREQUAL expected)
    message(FATAL_ERROR "${shopt}: offered '${offers}', expected '${expected}'")
  endif()
  complete("${shopt}" "dolmira info 'my'" offers)
  if(NOT offers STREQUAL "my game.sgf;my games")
    message(FATAL_ERROR "${shopt}: 'my' offered '${offers}'")
  endif()
  complete("${shopt}" "dolmira hel" offers)
  if(NOT offers STREQUAL "help")
    message(FATAL_ERROR "${shopt}: 'hel' offered '${offers}'")
  endif()
  complete("${shopt}" "dolmira convert --name ''" offers)
  if(NOT offers STREQUAL "full;stem")
    message(FATAL_ERROR "${shopt}: --name offered '${offers}'")
  endif()
  # --to offers the formats of the command; --coordinates its style or a record.
  foreach(case "render@jpg;png;webp" "convert@bdw;sgf")
    string(REPLACE "@" ";" case "${case}")
    list(POP_FRONT case command)
    complete("${shopt}" "dolmira ${command} --to ''" offers)
    if(NOT offers STREQUAL case)
      message(FATAL_ERROR "${shopt}: ${command} --to offered '${offers}'")
    endif()
  endforeach()
  complete("${shopt}" "dolmira render --coordinates 'd'" offers)
  if(NOT offers STREQUAL "design")
    message(FATAL_ERROR "${shopt}: --coordinates offered '${offers}'")
  endif()
  complete("${shopt}" "dolmira render --coordinates 'my'" offers)
  if(NOT offers STREQUAL "my game.sgf;my games")
    message(FATAL_ERROR "${shopt}: --coordinates 'my' offered '${offers}'")
  endif()
endforeach()
