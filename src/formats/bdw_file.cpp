// The .bdw reader: a record text stored in a file.
#include "formats/bdw_file.h"

#include "formats/record_text.h"
#include "formats/zero_byte_error.h"
#include "platform/file_stream.h"
#include "text/gen_utils.h"

namespace dolmira {

void LoadBdwFile(ZBadukTable& table, const std::string& fileName) {
  LoadBdwBytes(table, platform::ReadWholeFile(fileName));
}

void LoadBdwBytes(ZBadukTable& table, std::string_view bytes, RecordTextReading* reading) {
  RefuseInnerZeroByte(bytes);
  if (reading) {
    SetRecordTextWithReading(table, WholeFileText(bytes), *reading);
  } else {
    SetRecordText(table, WholeFileText(bytes));
  }
}

}  // namespace dolmira
