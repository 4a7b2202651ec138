// Record text after one write is stable: text -> board -> text2 -> board -> text3 must give
// text2 == text3, so a record handed on (a pasted snippet, a .bdw file, a user board's copy)
// comes back the same however often it is read and written again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/baduk_table.h"
#include "formats/record_text.h"
#include "headless/headless_platform.h"

namespace {

std::string ReadAndWrite(const std::string& text) {
  dolmira::ZBadukTable table;
  dolmira::SetRecordText(table, text);
  return dolmira::GetRecordText(table);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dolmira::headless::HeadlessPlatform platform;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string text2 = ReadAndWrite(text);
  const std::string text3 = ReadAndWrite(text2);
  if (text2 != text3) {
    std::fprintf(stderr, "record text changed on its second reading:\n  %s\n  %s\n", text2.c_str(),
                 text3.c_str());
    std::abort();
  }
  return 0;
}
