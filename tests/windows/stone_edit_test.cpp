/*
 * Tests TFrmStoneEdit, the dialog that sets a cell's number, text or mark, and the bitmaps its
 * buttons show. Dialog-only tests type into EditNum or press keypad buttons, close it in some way
 * and compare the cell's type, text, shape and preset flag as one CellState. Board tests attach it
 * with UseStoneEditDialog to a board in edit mode, open it by a Control click and check the
 * board's events and that dialog and board may be destroyed in either order. Picture tests probe
 * single pixels of the bitmaps.
 */
#include "windows/stone_edit.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>

#include "platform/canvas.h"
#include "platform/widgets/form.h"
#include "support/board_fixture.h"
#include "windows/stone_edit_pictures.h"

namespace dolmira::test {
namespace {

using Events = std::vector<std::string>;
using platform::Bitmap;
using platform::Button;
using platform::Form;
using platform::Rgb;

// A failed ASSERT here returns from this helper only; the calling test carries on.
void Press(Form& dialog, const std::string& name) {
  Button* button = dialog.FindAs<Button>(name);
  ASSERT_NE(button, nullptr) << name;
  button->Click();
}

std::string EditText(Form& dialog) {
  return dialog.FindAs<platform::TextBox>("EditNum")->Text();
}

// EditNum holds three characters, and a keypad digit on a full box starts over. Traces: "1234"
// leaves "4", "123456" leaves "456", "1234567" leaves "7", and "12C5" leaves "5" because C clears.
TEST(StoneEditDialog, KeypadAppendsDigitsAndStartsOverWhenFull) {
  struct Case {
    const char* keys;  // digits, or C for the clear key
    const char* shown;
  };
  const Case cases[] = {
      {"1234", "4"},     {"907", "907"},   {"1230", "0"}, {"12C5", "5"},
      {"123456", "456"}, {"1234567", "7"}, {"C", ""},
  };
  TFrmStoneEdit dialog;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // Clears first, so each case starts from an empty box whatever the last one left.
    Press(dialog, "BtnC");
    for (const char* key = c.keys; *key; ++key)
      Press(dialog, *key == 'C' ? "BtnC" : std::string("Btn") + *key);
    EXPECT_EQ(EditText(dialog), c.shown);
  }
  auto* box = dialog.FindAs<platform::TextBox>("EditNum");
  box->Type("1234");
  EXPECT_EQ(box->Text(), "123") << "the box takes at most 3 characters";
  Press(dialog, "Btn8");
  EXPECT_EQ(box->Text(), "8");
}

// What a cell holds, compared as a whole.
struct CellState {
  stType type;
  std::string text;
  shShape shape;
  bool preset;

  // The defaulted comparison covers all four fields, so EXPECT_EQ fails on any difference, and the
  // stream operator below lets the mismatch print readably.
  bool operator==(const CellState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CellState& s) {
  return out << "{" << TypeName(s.type) << " '" << s.text << "' shape " << int(s.shape)
             << (s.preset ? " preset}" : "}");
}

CellState StateOf(const ZBadukStone& cell) {
  return {cell.StoneType(), cell.StoneChar(), cell.StoneShape(), cell.Preset()};
}

// Refers to cell (3,4) of the base fixture's board, which is built before this member.
class StoneEditTest : public BoardTest {
 protected:
  ZBadukStone& cell = *table.StoneAt(3, 4);
};

TEST_F(StoneEditTest, EachWayOfClosingLeavesTheCellAsTheUserMeantIt) {
  struct Case {
    const char* what;
    CellState before;
    const char* typed;  // typed into EditNum
    const char* close;  // a button name, or "Enter" / "Esc"
    CellState after;
    bool ok;
  };
  const CellState black{stBlack, "", shNone, false};
  const CellState blackPreset{stBlack, "", shNone, true};
  const CellState empty{stNone, "", shNone, false};
  // Numbers keep a stone's type, and on an empty point they make a label. Text always makes a
  // label. Numbers are rewritten: "007" becomes "7" and "$1F" becomes "31". A shape button sets
  // its shape only when nothing is typed. Delete with text still writes the text. Every applying
  // close marks the cell preset, while cancel and Esc leave it unchanged.
  const Case cases[] = {
      {"number on a stone", black, "12", "BtnOk", {stBlack, "12", shNone, true}, true},
      {"number on an empty point", empty, "12", "BtnOk", {stChar, "12", shNone, true}, true},
      {"text on an empty point", empty, "A", "Enter", {stChar, "A", shNone, true}, true},
      {"text on a stone", black, "A", "BtnOk", {stChar, "A", shNone, true}, true},
      {"leading zeros", black, "007", "BtnOk", {stBlack, "7", shNone, true}, true},
      {"hexadecimal", blackPreset, "$1F", "BtnOk", {stBlack, "31", shNone, true}, true},
      {"negative", blackPreset, "-5", "BtnOk", {stBlack, "-5", shNone, true}, true},
      {"nothing typed", black, "", "BtnOk", blackPreset, true},
      {"circle", black, "", "Button11", {stBlack, "", shCircle, true}, true},
      {"triangle", black, "", "Button12", {stBlack, "", shTriangle, true}, true},
      {"cross", black, "", "Button13", {stBlack, "", shCross, true}, true},
      {"plus", black, "", "Button15", {stBlack, "", shPlus, true}, true},
      {"square", black, "", "Button14", {stBlack, "", shRect, true}, true},
      {"triangle with 5", black, "5", "Button12", {stBlack, "5", shNone, true}, true},
      {"delete", blackPreset, "", "BtnDel", {stNone, "", shNone, false}, true},
      {"delete with A", blackPreset, "A", "BtnDel", {stChar, "A", shNone, true}, true},
      {"delete with 5", blackPreset, "5", "BtnDel", {stChar, "5", shNone, true}, true},
      {"X-point on white",
       {stWhite, "", shNone, true},
       "",
       "Button16",
       {stInfo, "", shCross, true},
       true},
      {"cancel",
       {stWhite, "", shNone, false},
       "12",
       "BitBtn2",
       {stWhite, "", shNone, false},
       false},
      {"Esc", black, "A", "Esc", black, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the type and the preset flag are set from `before`.
    cell.SetStoneType(c.before.type);
    cell.SetPreset(c.before.preset);
    TFrmStoneEdit dialog;
    std::optional<bool> result;
    // The continuation gets true for every applying close and false for cancel or Esc.
    dialog.EditStone(cell, [&](bool ok) { result = ok; });
    ASSERT_EQ(Form::OpenDialogs(), std::vector<Form*>{&dialog});
    dialog.FindAs<platform::TextBox>("EditNum")->Type(c.typed);
    const std::string close = c.close;
    if (close == "Enter" || close == "Esc") {
      dialog.KeyDown(close == "Enter" ? platform::kKeyEnter : platform::kKeyEscape);
    } else {
      Press(dialog, close);
    }
    EXPECT_EQ(result, c.ok);
    EXPECT_FALSE(dialog.Showing());
    EXPECT_EQ(StateOf(cell), c.after);
  }
  EXPECT_TRUE(events.Take().empty()) << "the dialog knows nothing of the board";
}

// Text typed before EditStone is cleared when the dialog opens. The OnFree hook resets the owning
// pointer from inside itself, and it must run after the continuation: "done", then "free".
TEST_F(StoneEditTest, OpensEmptyWithTheFocusInTheBoxAndFreesItselfAfterItsContinuation) {
  cell.SetStoneType(stBlack);
  std::vector<std::string> steps;
  auto dialog = std::make_unique<TFrmStoneEdit>();
  dialog->SetOnFree([&](Form& form) {
    EXPECT_EQ(&form, dialog.get());
    steps.push_back("free");
    dialog.reset();
  });
  dialog->FindAs<platform::TextBox>("EditNum")->Type("99");
  dialog->EditStone(cell, [&](bool) { steps.push_back("done"); });
  EXPECT_EQ(EditText(*dialog), "") << "the box starts empty";
  EXPECT_EQ(dialog->ActiveControl(), dialog->Find("EditNum"));
  Press(*dialog, "Btn4");
  EXPECT_EQ(steps, Events{});
  Press(*dialog, "BtnOk");
  EXPECT_EQ(steps, (Events{"done", "free"}));
  EXPECT_EQ(dialog, nullptr);
  EXPECT_EQ(cell.StoneChar(), "4");
}

// In the plain stone the corners are transparent. Inside a two-pixel margin, every pixel whose
// squared distance from (10,10) is at most 60 is black.
TEST(StoneEditPictures, StonesCarryTheirWhiteMarkOnATransparentGround) {
  constexpr int n = kStoneEditPictureSize;
  const Bitmap plain = ShapeButtonPicture(shNone);
  ASSERT_EQ(plain.Width(), n);
  ASSERT_TRUE(plain.Transparent());
  const auto white = [](const Bitmap& b, int x, int y) {
    return b.Pixel(x, y) == Rgb(255, 255, 255);
  };
  const auto black = [](const Bitmap& b, int x, int y) { return b.Pixel(x, y) == Rgb(0, 0, 0); };
  EXPECT_EQ(plain.Pixel(0, 0), plain.TransparentColor());
  EXPECT_EQ(plain.Pixel(n - 1, n - 1), plain.TransparentColor());
  for (int y = 2; y < n - 2; ++y) {
    for (int x = 2; x < n - 2; ++x) {
      ASSERT_TRUE(black(plain, x, y) || (x - 10) * (x - 10) + (y - 10) * (y - 10) > 60)
          << "the stone is a black disc, at " << x << "," << y;
    }
  }

  // Where each mark is white, and where it leaves the stone black.
  struct Case {
    shShape shape;
    platform::Point whiteAt, blackAt;
  };
  const Case cases[] = {
      {shCircle, {5, 10}, {10, 10}}, {shTriangle, {10, 14}, {10, 10}}, {shCross, {10, 10}, {10, 6}},
      {shPlus, {10, 6}, {6, 6}},     {shRect, {6, 10}, {10, 10}},
  };
  // Whole pixel vectors go into a set; five entries mean no two marks are drawn alike.
  std::set<std::vector<platform::Color>> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.shape));
    const Bitmap picture = ShapeButtonPicture(c.shape);
    EXPECT_TRUE(white(picture, c.whiteAt.X, c.whiteAt.Y));
    EXPECT_TRUE(black(picture, c.blackAt.X, c.blackAt.Y));
    EXPECT_EQ(picture.Pixel(0, 0), picture.TransparentColor());
    std::vector<platform::Color> pixels;
    for (int y = 0; y < n; ++y)
      pixels.insert(pixels.end(), picture.Row(y), picture.Row(y) + n);
    seen.insert(pixels);
  }
  EXPECT_EQ(seen.size(), std::size(cases)) << "every mark looks different";
}

// The X-point picture is opaque with a white ground and a black centre. The delete picture is a
// transparent ring crossed by a slash, all red when enabled and grey and white when disabled.
TEST(StoneEditPictures, XPointAndDeletePictures) {
  const Bitmap x = InfoPointPicture();
  EXPECT_FALSE(x.Transparent());
  EXPECT_EQ(x.Pixel(0, 0), Rgb(255, 255, 255));
  EXPECT_EQ(x.Pixel(10, 10), Rgb(0, 0, 0));
  EXPECT_EQ(x.Pixel(10, 3), Rgb(255, 255, 255));

  const auto colours = [](const Bitmap& b) {
    std::set<platform::Color> found;
    for (int y = 0; y < b.Height(); ++y)
      found.insert(b.Row(y), b.Row(y) + b.Width());
    found.erase(b.TransparentColor());
    return found;
  };
  const Bitmap enabled = DeletePicture(true);
  const Bitmap disabled = DeletePicture(false);
  for (const Bitmap* b : {&enabled, &disabled}) {
    EXPECT_TRUE(b->Transparent());
    EXPECT_EQ(b->Pixel(10, 10), b->Pixel(5, 5)) << "the slash crosses the middle";
    EXPECT_NE(b->Pixel(10, 10), b->TransparentColor());
    EXPECT_NE(b->Pixel(10, 2), b->TransparentColor()) << "the ring";
    EXPECT_EQ(b->Pixel(6, 14), b->TransparentColor()) << "open inside the ring";
  }
  EXPECT_EQ(colours(enabled), std::set<platform::Color>{Rgb(204, 0, 0)});
  EXPECT_EQ(colours(disabled), (std::set<platform::Color>{Rgb(128, 128, 128), Rgb(255, 255, 255)}));
}

// Each button carries the same bitmap that its picture function returns.
TEST(StoneEditDialog, ButtonsShowTheirPictures) {
  TFrmStoneEdit dialog;
  const std::pair<const char*, shShape> shapes[] = {{"Button11", shCircle},
                                                    {"Button12", shTriangle},
                                                    {"Button13", shCross},
                                                    {"Button15", shPlus},
                                                    {"Button14", shRect}};
  for (const auto& [name, shape] : shapes)
    EXPECT_EQ(dialog.FindAs<Button>(name)->Picture(), ShapeButtonPicture(shape)) << name;
  EXPECT_EQ(dialog.FindAs<Button>("Button16")->Picture(), InfoPointPicture());
  EXPECT_EQ(dialog.FindAs<Button>("BtnDel")->Picture(), DeletePicture(true));
}

// A board laid out with 10-pixel cells in edit mode, editing preset stones with the dialog.
class StoneEditBoardTest : public BoardTest {
 protected:
  // A 190-pixel board in edit mode gets the dialog, and the events of setting up are taken away.
  void SetUp() override {
    table.SetParent(&window);
    table.SetSize(190, 190);
    table.SetInputMode(modeEdit);
    UseStoneEditDialog(table);
    events.Take();
  }

  // The dialog open now; fails the test when there is none.
  Form& OpenDialog() {
    // Expects exactly one open dialog; if there is none, `back()` on the empty list is not
    // guarded.
    EXPECT_EQ(Form::OpenDialogs().size(), 1u);
    return *Form::OpenDialogs().back();
  }
};

TEST_F(StoneEditBoardTest, ControlClickSetsUpAStoneAndTheDialogLabelsIt) {
  // A Control click sets up a black preset stone at once and reports ClickStone. PutStone is
  // reported only after the dialog closes, and no move is recorded.
  table.LeftButtonUp(25, 35, kKeyControl);  // cell (3, 4)
  const ZBadukStone& cell = *table.StoneAt(3, 4);
  EXPECT_EQ(StateOf(cell), (CellState{stBlack, "", shNone, true}));
  EXPECT_EQ(events.Take(), Events{"ClickStone(3,4,8,B)"}) << "the board waits for the dialog";
  Form& dialog = OpenDialog();
  Press(dialog, "Btn5");
  Press(dialog, "BtnOk");
  EXPECT_TRUE(Form::OpenDialogs().empty());
  EXPECT_EQ(StateOf(cell), (CellState{stBlack, "5", shNone, true}));
  EXPECT_EQ(events.Take(), Events{"PutStone(3,4,B)"});
  EXPECT_EQ(table.OrderNum(), 0) << "no move was played";

  // The right button with Control sets up white; Esc cancels the edit, yet PutStone still follows.
  table.RightButtonDown(55, 15, kKeyRight | kKeyControl);  // cell (6, 2), white
  OpenDialog().KeyDown(platform::kKeyEscape);
  EXPECT_EQ(StateOf(*table.StoneAt(6, 2)), (CellState{stWhite, "", shNone, true}));
  EXPECT_EQ(events.Take(), (Events{"ClickStone(6,2,10,W)", "PutStone(6,2,W)"}))
      << "a cancelled edit is reported all the same";
}

// Destroying the board while its dialog is open also closes the dialog.
TEST_F(StoneEditBoardTest, AnOpenDialogGoesWithItsBoard) {
  auto board = std::make_unique<ZBadukTable>();
  board->SetParent(&window);
  board->SetSize(190, 190);
  board->SetInputMode(modeEdit);
  UseStoneEditDialog(*board);
  board->LeftButtonUp(25, 35, kKeyControl);
  ASSERT_EQ(Form::OpenDialogs().size(), 1u);
  board.reset();
  EXPECT_TRUE(Form::OpenDialogs().empty());
}

// The board is destroyed from inside its own OnPutStone handler; it is heard once, and no dialog
// remains.
TEST_F(StoneEditBoardTest, TheBoardMayGoWhileItHearsOfTheEdit) {
  auto board = std::make_unique<ZBadukTable>();
  board->SetParent(&window);
  board->SetSize(190, 190);
  board->SetInputMode(modeEdit);
  UseStoneEditDialog(*board);
  std::vector<std::string> heard;
  board->SetOnPutStone([&](ZBadukTable&, int x, int y, stType) {
    heard.push_back(std::to_string(x) + "," + std::to_string(y));
    board.reset();
  });
  board->LeftButtonUp(25, 35, kKeyControl);
  Press(OpenDialog(), "Button12");
  EXPECT_EQ(heard, Events{"3,4"});
  EXPECT_EQ(board, nullptr);
  EXPECT_TRUE(Form::OpenDialogs().empty());
}

}  // namespace
}  // namespace dolmira::test
