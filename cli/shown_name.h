#pragma once

#include <string>
#include <string_view>

namespace dolmira::cli {

// `name` (a file name, or a text that holds one) as the tool shows it in the lines it writes for
// people: a control character there could end the line or drive the terminal, so C0 controls and
// DEL become \n, \r, \t or \xHH, C1 controls \u0080 to \u009F, each byte that is not part of
// well-formed UTF-8 \xHH (80 to FF), and a backslash \\ so that the escapes read back one way.
// Every other character is kept. JSON output needs none of this: its writer escapes by itself.
std::string ShownName(std::string_view name);

}  // namespace dolmira::cli
