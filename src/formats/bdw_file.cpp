// The .bdw reader: a record text stored in a file.
#include "formats/bdw_file.h"

#include "formats/record_file_text.h"
#include "formats/record_text.h"

namespace dolmira {

namespace {

void ReadText(ZBadukTable& table, const std::string& text, RecordTextReading* reading) {
  if (reading) {
    SetRecordTextWithReading(table, text, *reading);
  } else {
    SetRecordText(table, text);
  }
}

}  // namespace

void LoadBdwFile(ZBadukTable& table, const std::string& fileName, RecordTextReading* reading) {
  ReadText(table, ReadRecordFileText(fileName), reading);
}

void LoadBdwBytes(ZBadukTable& table, std::string_view bytes, RecordTextReading* reading) {
  ReadText(table, RecordFileText(bytes), reading);
}

}  // namespace dolmira
