/*
 * Each test builds an IniFile from text or from a file and checks it through HasKey, ReadString
 * and ReadInteger. The text tests pin down how sections, keys, blanks, comments, line ends and a
 * zero byte are read. The Load test writes a real temporary file, reads it back, and then expects
 * FileOpenError once the file is removed or the path names a folder.
 */
#include "formats/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/file_stream.h"

namespace dolmira {
namespace {

// A null value means the key must be absent: HasKey is false, and ReadString falls back to its
// default.
struct Lookup {
  const char* section;
  const char* key;
  const char* value;  // nullptr: the key is missing
};

// Passing "<default>" tells a missing key apart from an empty value: "empty=" must give "", not
// "<default>".
void ExpectValues(const IniFile& ini, std::initializer_list<Lookup> lookups) {
  for (const Lookup& l : lookups) {
    SCOPED_TRACE(std::string("[") + l.section + "] " + l.key);
    EXPECT_EQ(ini.HasKey(l.section, l.key), l.value != nullptr);
    EXPECT_EQ(ini.ReadString(l.section, l.key, "<default>"), l.value ? l.value : "<default>");
  }
}

// Names match without regard to case, and blanks around keys, values and section names are trimmed
// ("[ Other ]" is OTHER). Of a repeated key the first wins. Only the first '=' splits a line.
// Lines before any section, lines without '=', an empty key and ';' lines are skipped. A repeated
// header continues its section, and "[broken" without ']' still opens BROKEN.
TEST(IniFile, SectionsKeysAndValues) {
  const IniFile ini(
      "top=before any section\r\n"
      "[Main]\r\n"
      "  EventNum =  2  \r\n"
      "o1=1,3,15\r\n"
      "equation=a=b\r\n"
      "empty=\r\n"
      "no equals sign here\r\n"
      "=no key\r\n"
      ";O2=commented out\r\n"
      "O1=second value is ignored\r\n"
      "[ Other ]\r\n"
      "O1=other section\r\n"
      "[MAIN]\r\n"
      "O3=section continues\r\n"
      "[broken\r\n"
      "k=in broken\r\n");
  ExpectValues(ini, {
                        {"MAIN", "top", nullptr},
                        {"", "top", nullptr},
                        {"MAIN", "EVENTNUM", "2"},
                        {"main", "eventnum", "2"},
                        {"MAIN", "O1", "1,3,15"},
                        {"MAIN", "equation", "a=b"},
                        {"MAIN", "empty", ""},
                        {"MAIN", "no equals sign here", nullptr},
                        {"MAIN", "", nullptr},
                        {"MAIN", "O2", nullptr},
                        {"MAIN", ";O2", nullptr},
                        {"OTHER", "o1", "other section"},
                        {"MAIN", "O3", "section continues"},
                        {"BROKEN", "K", "in broken"},
                        {"MISSING", "O1", nullptr},
                    });
}

TEST(IniFile, LineEndsAndTheEndOfTheText) {
  // The explicit length of 19 keeps the trailing blank line. CR alone, LF alone and CRLF each end
  // a line.
  const std::string bytes("[a]\nx=1\ry=2\r\nz=3\n\n", 19);
  ExpectValues(IniFile(bytes), {{"a", "x", "1"}, {"a", "y", "2"}, {"a", "z", "3"}});
  // The length of 13 keeps the zero byte inside the string; nothing after it is read, so y is
  // missing.
  const std::string withZero("[a]\nx=1\n\0y=2\n", 13);
  ExpectValues(IniFile(withZero), {{"a", "x", "1"}, {"a", "y", nullptr}});
  ExpectValues(IniFile(""), {{"a", "x", nullptr}});
  ExpectValues(IniFile("[a]\nx= 1 \t"), {{"a", "x", "1"}});
}

TEST(IniFile, IntegersConvertOrTakeTheDefault) {
  // "$1F" reads as hexadecimal 31, and blanks around -7 are allowed. "1 2", an empty value, "x"
  // and a missing key all give the default 5.
  const IniFile ini("[n]\na=12\nb= -7 \nc=$1F\nd=1 2\ne=\nf=x\n");
  EXPECT_EQ(ini.ReadInteger("n", "a", 5), 12);
  EXPECT_EQ(ini.ReadInteger("n", "b", 5), -7);
  EXPECT_EQ(ini.ReadInteger("n", "c", 5), 31);
  EXPECT_EQ(ini.ReadInteger("n", "d", 5), 5);
  EXPECT_EQ(ini.ReadInteger("n", "e", 5), 5);
  EXPECT_EQ(ini.ReadInteger("n", "f", 5), 5);
  EXPECT_EQ(ini.ReadInteger("n", "missing", 5), 5);
}

TEST(IniFile, LoadReadsAFileAndFailsOnAMissingOne) {
  // The process id in the name keeps concurrent runs from sharing one file.
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::filesystem::path file =
      dir / ("dolmira_ini_file_test_" + std::to_string(getpid()) + ".ini");
  {
    // Binary mode writes the CRLF line ends byte for byte.
    std::ofstream out(file, std::ios::binary);
    out << "[MAIN]\r\nEVENTNUM=3\r\n";
  }
  EXPECT_EQ(IniFile::Load(file.string()).ReadInteger("MAIN", "EVENTNUM", 0), 3);
  std::filesystem::remove(file);
  // Once the file is removed, Load throws instead of returning an empty IniFile.
  EXPECT_THROW(IniFile::Load(file.string()), platform::FileOpenError);
  EXPECT_THROW(IniFile::Load(dir.string()), platform::FileOpenError);  // a folder
}

}  // namespace
}  // namespace dolmira
