#pragma once

#include <string>
#include <string_view>

namespace dolmira::win32 {

// The system's wide text of a code page 949 text (Windows' wchar_t is UTF-16).
std::wstring WideOf(std::string_view cp949);

// The code page 949 text of a wide text; characters that code page lacks become '?'.
std::string Cp949Of(std::wstring_view wide);

// A file name as the file layer takes it (UTF-8), from the system's wide name.
std::string FileNameOf(std::wstring_view wide);

}  // namespace dolmira::win32
