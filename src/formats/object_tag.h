#pragma once

#include <string>
#include <string_view>

namespace dolmira {

// The three values a pasted object tag carries; a parameter that does not occur stays empty.
struct ObjectTagValues {
  std::string Data;     // record text
  std::string Info;     // info text
  std::string Options;  // option string

  bool operator==(const ObjectTagValues&) const = default;
};

// Picks the values of the elements param name="DATA" value="...", name="INFO" and
// name="OPTIONS" (lower case, double quotes, exactly so) out of an HTML snippet, anywhere and in
// any order; a later element replaces an earlier one. CR LF pairs are deleted first; a value
// ends at its first double quote, loses the blanks at its ends, and has &amp; &quot; &lt; &gt;
// decoded.
ObjectTagValues ParseObjectTag(const std::string& text);

// `text` fit for a double-quoted HTML attribute value: &, ", < and > as &amp; &quot; &lt; &gt;.
std::string EscapeHtmlAttribute(std::string_view text);

// The inverse of EscapeHtmlAttribute: exactly those four entities decoded, left to right in one
// pass; anything else stays as it is.
std::string UnescapeHtmlAttribute(std::string_view text);

}  // namespace dolmira
