// The pasted object tag: the three parameter values of the snippet that embeds the control.
#include "formats/object_tag.h"

#include <array>

#include "text/byte_strings.h"

namespace dolmira {
namespace {

struct Entity {
  char ch;
  std::string_view name;
};

constexpr std::array<Entity, 4> kEntities{{
    {'&', "&amp;"},
    {'"', "&quot;"},
    {'<', "&lt;"},
    {'>', "&gt;"},
}};

// After a name part matched: drops up to the opening quote and takes the value up to the
// closing one. `token` becomes the raw value, which the later comparisons see.
void TakeValue(std::string_view& rest, std::string_view& token, std::string& value) {
  TakeTrimmedTokenView(rest, "\"");
  token = TakeTrimmedTokenView(rest, "\"");
  value = UnescapeHtmlAttribute(token);
}

}  // namespace

ObjectTagValues ParseObjectTag(const std::string& text) {
  ObjectTagValues values;
  const std::string joined = ReplaceAll(text, "\r\n", "");
  std::string_view rest = joined;
  while (!rest.empty()) {
    TakeTrimmedTokenView(rest, "param");
    std::string_view token = TakeTrimmedTokenView(rest, "value");
    if (token == "name=\"INFO\"") TakeValue(rest, token, values.Info);
    if (token == "name=\"DATA\"") TakeValue(rest, token, values.Data);
    if (token == "name=\"OPTIONS\"") TakeValue(rest, token, values.Options);
  }
  return values;
}

std::string EscapeHtmlAttribute(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    bool escaped = false;
    for (const Entity& e : kEntities) {
      if (c != e.ch) continue;
      out += e.name;
      escaped = true;
      break;
    }
    if (!escaped) out += c;
  }
  return out;
}

std::string UnescapeHtmlAttribute(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    bool decoded = false;
    if (text[i] == '&') {
      for (const Entity& e : kEntities) {
        if (text.compare(i, e.name.size(), e.name) != 0) continue;
        out += e.ch;
        i += e.name.size();
        decoded = true;
        break;
      }
    }
    if (!decoded) out += text[i++];
  }
  return out;
}

}  // namespace dolmira
