#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dolmira/export.h"

namespace dolmira {

// The record formats the library reads. Sgf, Bdw and RecordText can also be written.
enum class Format {
  Sgf,  // .sgf: SGF, in UTF-8 or code page 949 (read by its CA property or its bytes)
  Mgt,  // .mgt: SGF as an older editor stores it
  Bdl,  // .bdl: a game with its moves
  Bdt,  // .bdt and .b01 to .b99: a diagram, or one part of a game cut into diagrams
  Bdx,  // .bdx: a move list
  Bdw,  // .bdw: a record text stored in a file, in code page 949
  Eps,  // .eps: a diagram page
  Gib,  // .gib: a game as a Korean server saves it
  Ngf,  // .ngf: a game as other Korean servers save it
  Ugf,  // .ugf and .ugi: a game as a Japanese server saves it
};

// The format a file name's extension names, compared without regard to case; empty for an
// extension no reader takes.
DOLMIRA_API std::optional<Format> formatFromName(std::string_view fileName);

// The usual extension of a format, with its dot (".sgf").
DOLMIRA_API std::string extensionOf(Format format);

}  // namespace dolmira
