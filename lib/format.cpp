#include "dolmira/format.h"

#include "formats/record_files.h"

namespace dolmira {

std::optional<Format> formatFromName(std::string_view fileName) {
  const std::string extension = FileExtension(fileName);
  const auto is = [&extension](std::string_view known) { return SameExtension(extension, known); };
  if (is(".sgf")) return Format::Sgf;
  if (is(".mgt")) return Format::Mgt;
  if (is(".bdl")) return Format::Bdl;
  if (is(".bdt")) return Format::Bdt;
  if (is(".bdx")) return Format::Bdx;
  if (is(".bdw")) return Format::Bdw;
  if (is(".eps")) return Format::Eps;
  if (IsGamePartExtension(extension)) {
    return Format::Bdt;
  }
  return std::nullopt;
}

std::string extensionOf(Format format) {
  switch (format) {
    case Format::Sgf:
      return ".sgf";
    case Format::Mgt:
      return ".mgt";
    case Format::Bdl:
      return ".bdl";
    case Format::Bdt:
      return ".bdt";
    case Format::Bdx:
      return ".bdx";
    case Format::Bdw:
      return ".bdw";
    case Format::Eps:
      return ".eps";
  }
  return "";
}

}  // namespace dolmira
