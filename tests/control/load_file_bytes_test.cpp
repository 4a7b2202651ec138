// LoadFileBytes: a record file's bytes loaded under its name, as LoadFile loads the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_host.h"
#include "formats/record_text.h"

namespace dolmira::control::test {
namespace {

using Message = headless::HeadlessPlatform::Message;

class LoadFileBytesTest : public ControlTest {
 protected:
  // What a host sees of a load: its result, the record, the info and capture boxes, and the
  // message boxes it showed.
  struct Seen {
    bool ok;
    std::string message;
    std::string record;
    std::vector<std::string> boxes;
    std::vector<Message> messages;
    bool operator==(const Seen&) const = default;
  };

  template <typename Load>
  Seen See(Load load) {
    const std::size_t before = platform.Messages().size();
    const HResult done = load();
    Seen seen{done.ok, done.message, GetRecordText(Table()), {}, {}};
    for (const char* box : {"EditName", "EditDate", "EditBCap", "EditWCap"})
      seen.boxes.push_back(Box(box));
    seen.messages.assign(platform.Messages().begin() + static_cast<std::ptrdiff_t>(before),
                         platform.Messages().end());
    return seen;
  }
};

TEST_F(LoadFileBytesTest, ShowsWhatLoadFileShowsForTheSameFile) {
  const struct {
    std::string name;
    std::string bytes;
  } cases[] = {
      {"game.sgf", SampleSgf(30)},                             // info text and captures
      {"game.bdw", "O1=B,4,4;O2=W,5,5;O3=B,6,6;"},             // no info text
      {"junk.bdl", "not a game file at all"},                  // the error box
      {"notes.txt", "O1=B,4,4;"},                              // the warning box
      {"broken.bdx", "[MAIN]\r\nEVENTNUM=1\r\nO1=1,x,0\r\n"},  // the reader's error
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFile file(c.name, c.bytes);
    WriteData("O1=B,9,9;");
    const Seen fromFile = See([&] { return control->LoadFile(text::Cp949ToUtf16(file.Path())); });
    WriteData("O1=B,9,9;");
    const Seen fromBytes =
        See([&] { return control->LoadFileBytes(text::Cp949ToUtf16(file.Path()), c.bytes); });
    EXPECT_EQ(fromBytes, fromFile);
  }
  // The cases above are not all alike: a load that shows nothing would pass them.
  EXPECT_EQ(See([&] { return control->LoadFileBytes(u"game.sgf", SampleSgf(30)); }).boxes[0],
            Cp("Meijin"));
  EXPECT_EQ(See([&] { return control->LoadFileBytes(u"junk.bdl", "x"); }).messages.size(), 1u);
}

TEST_F(LoadFileBytesTest, TheNameKeepsEveryCharacterAndNoFileIsOpened) {
  // Korean, Chinese (no code page 949 form for 谱) and accented names; no such file exists.
  for (const std::u16string name : {u"기보.bdw", u"棋谱.BDW", u"partie d’été.bdw"}) {
    const HResult load = control->LoadFileBytes(name, "O1=B,4,4;O2=W,16,16;");
    EXPECT_TRUE(load.ok) << load.message;
    EXPECT_EQ(Table().OrderNum(), 2) << text::Utf16ToUtf8(name);
  }
  // The name stands for the record in the reader's errors, in the code page of the message
  // around it, as it does when a file cannot be opened.
  const HResult broken =
      control->LoadFileBytes(u"/pages/기보.bdx", "[MAIN]\r\nEVENTNUM=1\r\nO1=1,x,0\r\n");
  EXPECT_FALSE(broken.ok);
  EXPECT_NE(broken.message.find(Cp("key O1 in /pages/기보.bdx")), std::string::npos)
      << broken.message;
  const HResult missing = control->LoadFile(u"/no-such-folder/기보.sgf");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.message.rfind(Cp("cannot open \"/no-such-folder/기보.sgf\""), 0), 0u)
      << missing.message;
}

}  // namespace
}  // namespace dolmira::control::test
