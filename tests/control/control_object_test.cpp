/*
 * Tests the control object as a host drives it: its dispatch table, members reached by dispid,
 * events sent to a connected sink, property bag load and save, the stored texts, LoadFile, the
 * ObjectHTML snippet and how failures report. Each TEST_F gets a fresh ControlTest fixture, so a
 * headless control with a RecordingSink already connected. Results are read back through the
 * panel's text boxes, the board table and the sink's event lines. Several tests depend on call
 * order, such as Load applying DATA before OPTIONS, or resetting the control to send its destroy
 * event.
 */
#include "control/control_object.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "control_host.h"
#include "formats/object_tag.h"
#include "formats/option_string.h"
#include "formats/record_text.h"

namespace dolmira::control::test {
namespace {

using DolmiraXTest = ControlTest;

// Passes the text through code page 949 to UTF-16, the form the member values take in these tests;
// ASCII is unchanged by it.
std::u16string U(std::string_view ascii) {
  return text::Cp949ToUtf16(ascii);
}

// Flattens each table row into name/dispid/access/type plus its parameters. Any change to a
// member's order, dispid, type or by-reference flag then shows in one comparison.
TEST(DolmiraXInterfaceTest, TheTableNamesEveryMemberAndEventWithItsDispid) {
  std::vector<std::string> rows;
  for (const DispEntry& e : kDolmiraXInterface) {
    std::string row = std::string(e.name) + "/" + std::to_string(e.dispId) + "/" +
                      std::to_string(static_cast<int>(e.access)) + "/" +
                      std::to_string(static_cast<int>(e.type));
    for (int i = 0; i < e.paramCount; ++i)
      row += " " + std::string(e.params[i].name) + ":" +
             std::to_string(static_cast<int>(e.params[i].type)) + (e.params[i].byRef ? "&" : "");
    rows.push_back(row);
  }
  // access: 0 get, 1 put, 2 method, 3 event; type: 1 int16, 2 int32, 3 wide string.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "INFO/15/0/3", "INFO/15/1/3", "DATA/16/0/3", "DATA/16/1/3", "OPTIONS/17/0/3",
                      "OPTIONS/17/1/3", "OrderNo/18/1/2", "MarkNo/19/1/2", "ObjectHTML/1/0/3",
                      "LoadFile/2/2/0 FileName:3", "OnActivate/1/3/0", "OnClick/2/3/0",
                      "OnCreate/3/3/0", "OnDblClick/5/3/0", "OnDestroy/6/3/0", "OnDeactivate/7/3/0",
                      "OnKeyPress/11/3/0 Key:1&", "OnPaint/16/3/0",
                      "OnClickStone/8/3/0 posX:1 posY:1 stoneType:3 stoneChar:3"}));
  // Only the three text properties are persistent; the writable OrderNo and MarkNo are not.
  std::vector<std::string> persistent;
  for (const DispEntry& e : kDolmiraXInterface) {
    if (IsPersistent(e)) persistent.push_back(std::string(e.name));
  }
  EXPECT_EQ(persistent, (std::vector<std::string>{"INFO", "DATA", "OPTIONS"}));
  EXPECT_EQ(kTypeLibrary.classId, "E42C1378-6B17-4849-B89C-DB698F535013");
  // Each identifier must be 36 characters with no lower-case hex letters and no braces, the bare
  // upper-case form.
  for (std::string_view id : {kTypeLibrary.libraryId, kTypeLibrary.interfaceId,
                              kTypeLibrary.eventsId, kTypeLibrary.classId}) {
    EXPECT_EQ(id.size(), 36u) << id;
    EXPECT_EQ(id.find_first_of("abcdef{}"), std::string_view::npos) << id;
  }
}

TEST_F(DolmiraXTest, MembersAnswerByDispidAndReachThePanelAndTheBoard) {
  // Drives members only through Invoke with a dispid, as a script host does.
  auto put = [&](std::int32_t id, DispArg value) {
    return control->Invoke(id, DispAccess::Put, {std::move(value)});
  };
  // Asserts success and takes the wide-string alternative, so it suits only INFO, DATA, OPTIONS
  // and ObjectHTML.
  auto get = [&](std::int32_t id) {
    const HResultOf<DispArg> got = control->Invoke(id, DispAccess::Get, {});
    EXPECT_TRUE(got.ok) << id;
    return std::get<std::u16string>(got.value);
  };
  // INFO splits at its semicolon into the number box and the name box.
  ASSERT_TRUE(put(15, U("3;Cup")).ok);
  EXPECT_EQ(Box("EditNum"), "3");
  EXPECT_EQ(Box("EditName"), "Cup");
  ASSERT_TRUE(put(17, U("ShowOrderNo=0;")).ok);
  EXPECT_FALSE(Table().ShowOrderNo());
  ASSERT_TRUE(put(16, U("O1=B,4,4;O2=W,5,5;O3=B,6,6;")).ok);
  EXPECT_EQ(Table().OrderNum(), 3);
  ASSERT_TRUE(put(18, std::int32_t{1}).ok);
  EXPECT_EQ(Table().OrderNo(), 1);
  ASSERT_TRUE(put(19, std::int32_t{1}).ok);
  EXPECT_EQ(Table().MarkingNo(), 1);
  EXPECT_EQ(get(15), U("3;Cup"));
  EXPECT_EQ(get(16), U("O1=B,4,4;O2=W,5,5;O3=B,6,6;"));
  EXPECT_EQ(get(17), U("ShowOrderNo=0;"));
  EXPECT_EQ(get(1), control->ObjectHTML().value);

  const TempFile file("members.sgf", SampleSgf(6));
  ASSERT_TRUE(control->Invoke(2, DispAccess::Method, {text::Cp949ToUtf16(file.Path())}).ok);
  EXPECT_EQ(Table().OrderNum(), 6);
  EXPECT_EQ(Box("EditName"), "Meijin") << "the file's info text is shown";
  EXPECT_EQ(get(15), U("3;Cup")) << "the stored info text stays";

  // Members that do not exist and arguments that do not fit are failures that change nothing.
  EXPECT_FALSE(control->Invoke(18, DispAccess::Get, {}).ok);
  // Write-only members have no getter, ObjectHTML has no setter, an event dispid cannot be invoked
  // and 42 is no dispid. A wrong argument type and a missing FileName also fail; the unchanged
  // move count and the empty sink show that none of them acted.
  EXPECT_FALSE(control->Invoke(19, DispAccess::Get, {}).ok);
  EXPECT_FALSE(control->Invoke(1, DispAccess::Put, {U("x")}).ok);
  EXPECT_FALSE(control->Invoke(8, DispAccess::Event, {}).ok);
  EXPECT_FALSE(control->Invoke(42, DispAccess::Method, {}).ok);
  EXPECT_FALSE(put(16, std::int32_t{5}).ok);
  EXPECT_FALSE(put(18, U("2")).ok);
  EXPECT_FALSE(control->Invoke(2, DispAccess::Method, {}).ok);
  EXPECT_EQ(Table().OrderNum(), 6);
  EXPECT_TRUE(sink->Take().empty());
}

// Every event comes without arguments except OnKeyPress, whose 16-bit key is by reference and read
// back. The react hook adds 0x101 and only the low 8 bits return, so 'b' (0x62) becomes 0x163 and
// gives 'c' (0x63), and 0xB0 gives 0xB1.
TEST_F(DolmiraXTest, WindowEventsReachTheSinkWithTheirDispids) {
  ControlWindow& window = control->Window();
  window.Show();
  window.Click();
  window.DblClick();
  EXPECT_EQ(window.KeyPress('a'), 'a');
  sink->react = [](std::int32_t id, std::vector<DispArg>& args) {
    if (id == 11) args[0] = static_cast<std::int16_t>(std::get<std::int16_t>(args[0]) + 0x101);
  };
  EXPECT_EQ(window.KeyPress('b'), 'c') << "the host's key, low 8 bits";
  EXPECT_EQ(static_cast<unsigned char>(window.KeyPress('\xB0')), 0xB1);
  // A key set to 0 comes back as '\0', cancelling it. The sink logs each key before react changes
  // it, so the list shows 97, 98, 176 and 100.
  sink->react = [](std::int32_t, std::vector<DispArg>& args) { args[0] = std::int16_t{0}; };
  EXPECT_EQ(window.KeyPress('d'), '\0') << "the host cancels the key";
  sink->react = nullptr;
  window.PaintWindow();
  window.Deactivate();
  // Destroying the control sends OnDestroy (6), the last line in the list.
  control.reset();
  EXPECT_EQ(sink->Take(), (std::vector<std::string>{"1()", "2()", "5()", "11(97)", "11(98)",
                                                    "11(176)", "11(100)", "16()", "7()", "6()"}));
}

// Runs once with no sink and once with an EventSink of another type. In neither case is an event
// sent or a key changed, and the recording sink, replaced by the first EventSinkChanged, receives
// nothing either.
TEST_F(DolmiraXTest, WithoutAListeningSinkNothingIsSentAndKeysStayAsTheyAre) {
  struct OtherObject : EventSink {};
  for (std::shared_ptr<EventSink> other :
       {std::shared_ptr<EventSink>(),
        std::shared_ptr<EventSink>(std::make_shared<OtherObject>())}) {
    control->EventSinkChanged(other);
    control->Window().Show();
    control->Window().Click();
    EXPECT_EQ(control->Window().KeyPress('k'), 'k');
    WriteData("O1=B,4,16;");
    ClickCell(4, 16);
  }
  control.reset();
  EXPECT_TRUE(sink->Take().empty());
}

// Without a resize the panel has its designed 348 x 303 and the board 286 of that height; after
// Resize the panel fills the new window and the board its width.
TEST_F(DolmiraXTest, ThePanelFillsTheWindowAndFollowsItsSize) {
  EXPECT_EQ(Panel().Parent(), &control->Window());
  EXPECT_EQ(Panel().FAxControl, control.get());
  EXPECT_TRUE(Panel().Showing());
  EXPECT_EQ(Panel().Bounds(), (platform::Rect{0, 0, 348, 303}));
  EXPECT_EQ(Table().Height(), 286);
  control->Window().Resize(400, 320);
  EXPECT_EQ(Panel().Bounds(), (platform::Rect{0, 0, 400, 320}));
  EXPECT_EQ(Table().Width(), 400);
}

TEST_F(DolmiraXTest, PropertiesLoadInTheInterfacesOrderAndSaveTheirGetters) {
  // Two moves, the first off a 13 x 13 board: loaded before OPTIONS, both are played. INFO
  // written after DATA would show the first move instead of the last.
  const PropertyBag bag = {{"OPTIONS", U("BoardSize=13;")},
                           {"DATA", U("O1=B,16,4;O2=W,3,3;")},
                           {"INFO", U("1;Cup")},
                           {"OrderNo", U("1")},
                           {"MarkNo", U("1")}};
  ASSERT_TRUE(control->Load(bag).ok);
  EXPECT_EQ(Table().OrderNum(), 2);
  EXPECT_EQ(Table().OrderNo(), 2);
  EXPECT_EQ(Table().MarkingNo(), 2);
  EXPECT_EQ(Table().BoardSize(), 13);
  EXPECT_EQ(Table().InputMode(), modeView);
  EXPECT_EQ(Box("EditName"), "Cup");
  // Save gives only the persistent texts, in the interface's order INFO, DATA, OPTIONS, whatever
  // order the bag that Load got listed them in.
  EXPECT_EQ(control->Save(), (PropertyBag{{"INFO", U("1;Cup")},
                                          {"DATA", U("O1=B,16,4;O2=W,3,3;")},
                                          {"OPTIONS", U("BoardSize=13;")}}));
}

// Before anything is written every persistent getter is empty. A bag with only OPTIONS loads it
// and leaves the board in edit mode, since only DATA switches modes.
TEST_F(DolmiraXTest, AbsentPropertiesAreSkippedAndTheGettersStartEmpty) {
  EXPECT_EQ(control->Save(), (PropertyBag{{"INFO", u""}, {"DATA", u""}, {"OPTIONS", u""}}));
  ASSERT_TRUE(control->Load({{"OPTIONS", U("ShowRuller=1;")}}).ok);
  EXPECT_TRUE(Table().ShowRuller());
  EXPECT_EQ(Table().InputMode(), modeEdit);
  EXPECT_EQ(control->DATA().value, u"");
}

// Only a CR LF pair is removed, wherever it lies, even inside a key like ShowOrder\r\nNo; a lone
// CR or LF stays in the stored text and in what the panel shows.
TEST_F(DolmiraXTest, StoredTextsLoseTheirCrLfPairsOnly) {
  WriteData("O1=B,4,4;\r\nO2=W,\r\n5,5;\rO3=B,6,6;\n");
  EXPECT_EQ(control->DATA().value, U("O1=B,4,4;O2=W,5,5;\rO3=B,6,6;\n"));
  EXPECT_EQ(Table().OrderNum(), 3);
  ASSERT_TRUE(control->SetINFO(U("a\r\n;b\n")).ok);
  EXPECT_EQ(control->INFO().value, U("a;b\n"));
  EXPECT_EQ(Box("EditName"), "b\n");
  ASSERT_TRUE(control->SetOPTIONS(U("ShowOrder\r\nNo=0;")).ok);
  EXPECT_EQ(control->OPTIONS().value, U("ShowOrderNo=0;"));
  EXPECT_FALSE(Table().ShowOrderNo());
}

TEST_F(DolmiraXTest, OnlyWritingDataSwitchesToViewMode) {
  ASSERT_TRUE(control->SetOPTIONS(U("ShowRuller=1;")).ok);
  ASSERT_TRUE(control->SetINFO(U("1;Cup")).ok);
  EXPECT_EQ(Table().InputMode(), modeEdit);
  WriteData("O1=B,4,4;");
  EXPECT_EQ(Table().InputMode(), modeView);
}

// The getters return the texts last written through the members. A loaded file and an OBJECT tag
// pasted through the menu item N9 change the board and the boxes, but not INFO, DATA or OPTIONS.
TEST_F(DolmiraXTest, GettersReturnWhatTheHostWroteAfterALoadOrAPaste) {
  WriteData("O1=B,4,4;");
  ASSERT_TRUE(control->SetINFO(U("1;Cup")).ok);
  const TempFile file("getters.sgf", SampleSgf(8));
  ASSERT_TRUE(control->LoadFile(text::Cp949ToUtf16(file.Path())).ok);
  platform.SetClipboardText(
      "<param name=\"DATA\" value=\"O1=B,9,9;\"><param name=\"OPTIONS\" value=\"ShowRuller=1;\">"
      "<param name=\"INFO\" value=\"2;League\">");
  ChooseMenu("N9");
  EXPECT_EQ(Table().OrderNum(), 1);
  EXPECT_EQ(Box("EditName"), "League");
  EXPECT_EQ(control->Save(),
            (PropertyBag{{"INFO", U("1;Cup")}, {"DATA", U("O1=B,4,4;")}, {"OPTIONS", u""}}));
}

// Only the ASCII folder part goes through Cp949ToUtf16; the file name reaches LoadFile as the
// UTF-16 the host wrote.
TEST_F(DolmiraXTest, LoadFileFindsFilesWhateverTheCharactersOfTheirNames) {
  // Korean, Chinese (no code page 949 form for 谱) and accented names, as the host spells them.
  for (const std::u16string name : {u"기보.bdw", u"棋谱.bdw", u"partie d’été.bdw"}) {
    const std::string utf8 = text::Utf16ToUtf8(name);
    const TempFile file(utf8, "O1=B,4,4;O2=W,16,16;");
    const std::u16string path = text::Cp949ToUtf16(
        file.Path().substr(0, file.Path().size() - utf8.size()));  // the folder is ASCII
    const HResult load = control->LoadFile(path + name);
    EXPECT_TRUE(load.ok) << load.message;
    EXPECT_EQ(Table().OrderNum(), 2) << utf8;
  }
}

// The snippet's lines; the control's window is 348 x 303 as designed.
std::u16string ExpectedHtml(const std::string& data, const std::string& options) {
  // The lines are joined with CR LF, with none after the last, and the snippet carries no INFO
  // param.
  const std::vector<std::string> lines = {
      "<OBJECT id=\"TABLE\" width=348 height=303",
      "   CLASSID=\"clsid:E42C1378-6B17-4849-B89C-DB698F535013\"",
      "   CODEBASE=\"cab/Dolmira.cab#version=1,1,0,8\">",
      "   <param name=\"DATA\" value=\"" + data + "\">",
      "   <param name=\"OPTIONS\" value=\"" + options + "\">",
      "</OBJECT>",
  };
  std::string html;
  for (const std::string& line : lines)
    html += (html.empty() ? "" : "\r\n") + line;
  return text::Cp949ToUtf16(html);
}

// Reading ObjectHTML moves the board to its last move, so the record and options are taken from
// the table afterwards.
TEST_F(DolmiraXTest, ObjectHtmlEmbedsTheRecordAndOptionsAtTheWindowsSize) {
  WriteData("O1=B,4,16;O2=W,16,4;O3=B,10,10;");
  ASSERT_TRUE(control->SetOrderNo(1).ok);
  const HResultOf<std::u16string> html = control->ObjectHTML();
  ASSERT_TRUE(html.ok);
  EXPECT_EQ(Table().OrderNo(), 3) << "reading the snippet shows the last move";
  const std::string record = GetRecordText(Table());
  const std::string options = OptionString(Table());
  EXPECT_EQ(html.value, ExpectedHtml(record, options));
  // The template, with its four placeholders "%d", "%d", "%s", "%s" in place of the values, is
  // 226 characters long.
  const std::size_t values = std::string("348303").size() + record.size() + options.size();
  // Removes the real values and counts the four placeholders back in. For a 30-character record
  // and 14-character options, the snippet is 226 - 8 + 6 + 30 + 14 = 268 characters.
  EXPECT_EQ(html.value.size() - values + std::string("%d%d%s%s").size(), 226u);

  // Parsing the snippet back returns the same record and options, with the middle field empty.
  const ObjectTagValues back = ParseObjectTag(text::Utf16ToCp949(html.value));
  EXPECT_EQ(back, (ObjectTagValues{record, "", options}));
}

// S1's text holds a quote, angle brackets and an ampersand. The snippet must carry them as
// entities, and parsing must turn them back into the raw record.
TEST_F(DolmiraXTest, ObjectHtmlEscapesQuotesAndBracketsInItsValues) {
  WriteData("S1=3,3,3,0,a\"<b>&c;O1=B,4,4;");
  const std::u16string html = control->ObjectHTML().value;
  const std::string record = GetRecordText(Table());
  ASSERT_NE(record.find("a\"<b>&c"), std::string::npos);
  EXPECT_EQ(html, ExpectedHtml(EscapeHtmlAttribute(record), OptionString(Table())));
  EXPECT_NE(html.find(u"a&quot;&lt;b&gt;&amp;c"), std::u16string::npos);
  EXPECT_EQ(ParseObjectTag(text::Utf16ToCp949(html)).Data, record);
}

// The throwing handler makes every later board change fail, and its text becomes the HResult
// message. Edit mode is set by hand so that still being in it shows the failed SetDATA stopped
// before switching to view mode.
TEST_F(DolmiraXTest, AFailingMemberReportsItsErrorAndKeepsWhatItHadDone) {
  WriteData("O1=B,4,4;O2=W,5,5;");
  Table().SetOnChangeOrderNum([](ZBadukTable&) { throw std::runtime_error("reader failed"); });
  ASSERT_TRUE(control->SetINFO(U("")).ok);
  Table().SetInputMode(modeEdit);
  const HResult put = control->SetDATA(U("O1=B,9,9;\r\n"));
  EXPECT_FALSE(put.ok);
  EXPECT_EQ(put.message, "reader failed");
  EXPECT_EQ(control->DATA().value, U("O1=B,9,9;")) << "the text was stored before the board failed";
  EXPECT_EQ(Table().InputMode(), modeEdit) << "the member ended at the error";

  // A missing file fails with a message holding the file's name, and DATA keeps the last text
  // written.
  const std::string missing = "/nonexistent-folder/missing.sgf";
  const HResult load = control->LoadFile(text::Cp949ToUtf16(missing));
  EXPECT_FALSE(load.ok);
  EXPECT_NE(load.message.find("missing.sgf"), std::string::npos) << load.message;
  EXPECT_EQ(control->DATA().value, U("O1=B,9,9;"));
  EXPECT_FALSE(control->Load({{"INFO", U("x")}, {"DATA", U("O1=B,3,3;")}}).ok);
  EXPECT_EQ(control->INFO().value, U("x")) << "INFO was written before DATA failed";
}

// Forty thousand moves exceed the 32767 a 16-bit move number holds. SetDATA fails with a message
// naming that limit, yet the board keeps the first 32767 moves.
TEST_F(DolmiraXTest, ARecordOfMoreMovesThanNumbersHoldFailsNamingTheLimit) {
  std::u16string data;
  for (int i = 1; i <= 40000; ++i)
    data += U("O" + std::to_string(i) + "=X,0,0;");
  const HResult put = control->SetDATA(data);
  EXPECT_FALSE(put.ok);
  EXPECT_NE(put.message.find("32767"), std::string::npos) << put.message;
  EXPECT_EQ(Table().OrderNum(), 32767);
}

// The sink throws on every OnClickStone (8), and both clicks are still played in turn. In each
// report the two empty texts show the cell was still empty when it was sent.
TEST_F(DolmiraXTest, AFailingClickHandlerOfTheHostLeavesTheClickComplete) {
  int calls = 0;
  sink->react = [&](std::int32_t id, std::vector<DispArg>&) {
    ++calls;
    if (id == 8) throw std::runtime_error("host script error");
  };
  // Edit mode: the report comes before the move is played.
  ClickCell(4, 16);
  ClickCell(16, 4);
  EXPECT_EQ(Table().OrderNum(), 2);
  EXPECT_EQ(Table().StoneAt(16, 4)->StoneType(), stWhite);
  EXPECT_EQ(sink->Take(), (std::vector<std::string>{"8(4,16,,)", "8(16,4,,)"}));
  EXPECT_EQ(calls, 2);
  sink->react = nullptr;
}

// A handler error from Click is dropped, not passed to the application error hook, and DblClick
// still sends its event afterwards. The control is rebuilt after the hook is installed, and the
// hook is cleared at the end so it reaches no later test.
TEST_F(DolmiraXTest, ErrorsOfWindowHandlersAreDiscardedWhileTheControlExists) {
  std::vector<std::string> hooked;
  control.reset();
  sink->Take();
  platform::SetApplicationErrorHook(
      [&](const std::exception& error) { hooked.push_back(error.what()); });
  control = std::make_unique<TDolmiraX>();
  control->EventSinkChanged(sink);
  sink->react = [](std::int32_t id, std::vector<DispArg>&) {
    if (id == 2) throw std::runtime_error("host error");
  };
  control->Window().Click();
  control->Window().DblClick();
  EXPECT_EQ(sink->Take(), (std::vector<std::string>{"2()", "5()"}));
  control.reset();
  EXPECT_TRUE(hooked.empty());
  platform::SetApplicationErrorHook(nullptr);
}

}  // namespace
}  // namespace dolmira::control::test
