#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace dolmira::com {

// An ASCII text (identifiers, names of the interface table) as a wide string.
std::wstring Widen(std::string_view ascii);

// The UTF-16 text of a BSTR; a null BSTR is the empty text, as automation defines it.
std::u16string FromBstr(BSTR text);
// A new BSTR of a UTF-16 text (nullptr when out of memory).
BSTR ToBstr(std::u16string_view text);

// Makes `message` (code page 949) the thread's error information for a failure of `member` of
// IDolmiraX, and returns `result`.
HRESULT Fail(HRESULT result, std::string_view member, const std::string& message);

}  // namespace dolmira::com
