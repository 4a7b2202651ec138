/*
 * Makes a record's text from its bytes after refusing a zero byte inside them; the moving and file
 * overloads both end in the view overload.
 */
#include "formats/record_file_text.h"

#include "formats/zero_byte_error.h"
#include "platform/file_stream.h"
#include "text/byte_strings.h"

namespace dolmira {

std::string RecordFileText(std::string_view bytes) {
  RefuseInnerZeroByte(bytes);
  return WholeFileText(bytes);
}

std::string RecordFileText(std::string&& bytes) {
  const std::string given = std::move(bytes);
  return RecordFileText(std::string_view(given));
}

std::string ReadRecordFileText(const std::string& fileName) {
  return RecordFileText(platform::ReadWholeFile(fileName));
}

}  // namespace dolmira
