// The .bdw reader: a record text stored in a file.
#include "formats/bdw_file.h"

#include "formats/record_file_text.h"
#include "formats/record_text.h"

namespace dolmira {

void LoadBdwFile(ZBadukTable& table, const std::string& fileName) {
  SetRecordText(table, ReadRecordFileText(fileName));
}

// Both branches turn the bytes into text with RecordFileText; only a given `reading` sends it
// through LoadBdwText, so with a null pointer the same text loads without recording what the
// reader met.
void LoadBdwBytes(ZBadukTable& table, std::string_view bytes, RecordTextReading* reading) {
  if (reading) {
    LoadBdwText(table, RecordFileText(bytes), *reading);
  } else {
    SetRecordText(table, RecordFileText(bytes));
  }
}

void LoadBdwText(ZBadukTable& table, const std::string& text, RecordTextReading& reading) {
  SetRecordTextWithReading(table, text, reading);
}

}  // namespace dolmira
