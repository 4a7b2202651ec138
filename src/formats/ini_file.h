#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace dolmira {

// A read-only INI file: "[name]" lines open sections, "key=value" lines give values. Section
// and key names are compared without regard to the case of A-Z; blanks (bytes 0 to 32) around
// names and values are dropped. Lines end at CR, LF or CR LF, and the text ends at its first zero
// byte. Lines that begin with ";", lines without "=" and lines with an empty key are ignored, as
// is everything before the first section. A section named twice continues where it left off;
// a key given twice in a section keeps its first value.
class IniFile {
 public:
  // An INI file with no sections.
  IniFile() = default;
  // Parses the bytes of an INI file.
  explicit IniFile(std::string_view bytes);

  // The file's content; throws platform::FileOpenError when it cannot be opened.
  static IniFile Load(const std::string& fileName);

  // True when the file has the section.
  bool HasSection(std::string_view section) const;
  // True when the section holds the key.
  bool HasKey(std::string_view section, std::string_view key) const;
  // The key's value, or `def` when the section or key is missing.
  std::string ReadString(std::string_view section, std::string_view key,
                         const std::string& def) const;
  // The key's value converted like TextToIntDef, or `def` when missing or not a number.
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const;

 private:
  using Section = std::map<std::string, std::string>;  // folded key -> value
  const std::string* Find(std::string_view section, std::string_view key) const;
  std::map<std::string, Section> sections_;  // folded name -> section
};

}  // namespace dolmira
