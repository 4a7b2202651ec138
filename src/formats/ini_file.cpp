// A small read-only INI file.
#include "formats/ini_file.h"

#include "platform/file_stream.h"
#include "text/byte_strings.h"

namespace dolmira {
namespace {

// Names compare without regard to the case of A-Z; code page 949 bytes stay as they are.
std::string Folded(std::string_view name) {
  // Only bytes a to z change. Bytes from 128 up pass through, so double-byte names keep their
  // bytes.
  std::string out(name);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace

IniFile::IniFile(std::string_view bytes) {
  const std::string text = WholeFileText(bytes);
  Section* section = nullptr;
  std::size_t from = 0;
  while (from < text.size()) {
    // Lines are cut at CR LF, and the last line ends at the end of the text.
    std::size_t end = text.find("\r\n", from);
    if (end == std::string::npos) end = text.size();
    const std::string line = Trim(std::string_view(text).substr(from, end - from));
    // Skipping two bytes passes the CR LF. After the last line, `from` goes past the size and ends
    // the loop.
    from = end + 2;
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      const std::size_t close = line.find(']');
      // "[ab]" has "]" at 3 and gives the two characters from 1, "ab". Without "]" the name runs
      // to the end of the line.
      const std::string_view name = std::string_view(line).substr(
          1, close == std::string::npos ? std::string::npos : close - 1);
      // std::map keeps element addresses stable through later inserts, so `section` stays valid.
      // Naming a section again returns the same map.
      section = &sections_[Folded(Trim(name))];
      continue;
    }
    const std::size_t equals = line.find('=');
    // Key lines before any section have nowhere to go and are dropped.
    if (!section || equals == std::string::npos) continue;
    const std::string key = Folded(Trim(std::string_view(line).substr(0, equals)));
    if (key.empty()) continue;
    // emplace leaves an existing key alone, so the first value of a repeated key stays.
    section->emplace(key, Trim(std::string_view(line).substr(equals + 1)));
  }
}

IniFile IniFile::Load(const std::string& fileName) {
  return IniFile(platform::ReadWholeFile(fileName));
}

const std::string* IniFile::Find(std::string_view section, std::string_view key) const {
  // Both names are folded the same way as when they were stored, so "main" finds a section read
  // from "[Main]".
  const auto s = sections_.find(Folded(section));
  if (s == sections_.end()) return nullptr;
  const auto k = s->second.find(Folded(key));
  return k == s->second.end() ? nullptr : &k->second;
}

bool IniFile::HasSection(std::string_view section) const {
  return sections_.contains(Folded(section));
}

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
  return Find(section, key) != nullptr;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                const std::string& def) const {
  const std::string* value = Find(section, key);
  return value ? *value : def;
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t def) const {
  const std::string* value = Find(section, key);
  return value ? TextToIntDef(*value, def) : def;
}

}  // namespace dolmira
