# Makes the tool's man page with help2man: the tool's own --help and --version, and a COMMANDS
# section with each command's --help. Run with -DTOOL=tool -DHELP2MAN=help2man -DOUT=page.
get_filename_component(folder ${OUT} DIRECTORY)
set(include_file ${folder}/dolmira-commands.h2m)
set(section "[COMMANDS]\n")
foreach(command render text info convert)
  execute_process(COMMAND ${TOOL} ${command} --help OUTPUT_VARIABLE help RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${TOOL} ${command} --help failed (${code})")
  endif()
  # roff reads a backslash as an escape of its own; "\e" prints one.
  string(REPLACE "\\" "\\e" help "${help}")
  # Lines that start with "." or "'" would be read as roff requests.
  string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" help "${help}")
  string(APPEND section ".SS ${command}\n.nf\n${help}.fi\n")
endforeach()
file(WRITE ${include_file} "${section}")
execute_process(
  COMMAND ${HELP2MAN} --no-info --no-discard-stderr --section=1
          "--name=render, print and convert Go game records" --include=${include_file}
          --output=${OUT} ${TOOL}
  RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "help2man failed (${code})")
endif()
