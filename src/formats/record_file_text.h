#pragma once

#include <string>
#include <string_view>

namespace dolmira {

// The text of a record kept as text (SGF, MGT, BDW): its bytes up to the zero bytes that may pad
// its end, every line break made CR LF. A zero byte with more of the record after it is refused
// with ZeroByteError.
std::string RecordFileText(std::string_view bytes);

// RecordFileText of bytes the caller gives up: they are let go before the text is returned, so
// that a large record is held once, as its text, while a reader reads it.
std::string RecordFileText(std::string&& bytes);

// RecordFileText of a file. Its bytes are let go before the text is returned, so that a large
// file is held once, as its text, while a reader reads it (a file above 64 MB is refused).
std::string ReadRecordFileText(const std::string& fileName);

}  // namespace dolmira
