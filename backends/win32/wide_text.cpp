/*
 * Converts between code page 949, UTF-8 and UTF-16 through the text codec, copying char16_t units
 * to wchar_t and back one unit at a time.
 */
#include "wide_text.h"

#include "text/codec.h"

namespace dolmira::win32 {

// The unit-for-unit copies below depend on this.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16 units");

std::wstring WideOf(std::string_view cp949) {
  const std::u16string utf16 = text::Cp949ToUtf16(cp949);
  return std::wstring(utf16.begin(), utf16.end());
}

std::string Cp949Of(std::wstring_view wide) {
  return text::Utf16ToCp949(std::u16string(wide.begin(), wide.end()));
}

std::string FileNameOf(std::wstring_view wide) {
  return text::Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

}  // namespace dolmira::win32
