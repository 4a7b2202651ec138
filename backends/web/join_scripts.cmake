# Joins the element's scripts into one classic script whose code runs inside one function.
set(joined "/* Dolmira web viewer: <dolmira-viewer> */\n(() => {\n'use strict';\n")
foreach(input ${INPUTS})
  file(READ ${input} content)
  string(APPEND joined "${content}\n")
endforeach()
string(APPEND joined "})();\n")
file(WRITE ${OUTPUT} "${joined}")
