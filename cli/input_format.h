#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dolmira::cli {

// The format of a record's bytes told by how they begin, as an extension (".sgf"), for standard
// input given without --format: the fixed-layout signature (.bdl), the first line of an EPS page
// (.eps), and, after a byte order mark and blanks, "(" or ";" for SGF, "[" for a .bdx section,
// a record text's first key and "=" for .bdw. Nothing for bytes that begin otherwise.
std::optional<std::string> FormatOfBytes(std::string_view bytes);

}  // namespace dolmira::cli
