/*
 * Checks that ParseObjectTag picks the DATA, INFO and OPTIONS values out of the param elements of
 * an HTML object snippet. The first two tests put a board's record text and option string through
 * Snippet and parse them back unchanged. The escape test shows that EscapeHtmlAttribute and
 * UnescapeHtmlAttribute undo each other for every byte value.
 */
#include "formats/object_tag.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/option_string.h"
#include "formats/record_text.h"
#include "support/board_fixture.h"

namespace dolmira {

// Shows a failing comparison as the three texts.
void PrintTo(const ObjectTagValues& v, std::ostream* os) {
  *os << "{DATA \"" << v.Data << "\", INFO \"" << v.Info << "\", OPTIONS \"" << v.Options << "\"}";
}

namespace test {
namespace {

// The snippet the control hands out for its record, values escaped for the attribute.
std::string Snippet(const std::string& data, const std::string& options) {
  // Only DATA and OPTIONS params are written, so INFO parses back empty in the round-trip tests.
  return "<OBJECT id=\"TABLE\" width=348 height=303\r\n"
         "   CLASSID=\"clsid:00000000-0000-0000-0000-000000000000\"\r\n"
         "   CODEBASE=\"cab/Dolmira.cab#version=1,1,0,8\">\r\n"
         "   <param name=\"DATA\" value=\"" +
         EscapeHtmlAttribute(data) +
         "\">\r\n"
         "   <param name=\"OPTIONS\" value=\"" +
         EscapeHtmlAttribute(options) +
         "\">\r\n"
         "</OBJECT>";
}

// BoardTest supplies the `table` board each test fills.
class ObjectTagTest : public BoardTest {};

TEST_F(ObjectTagTest, TheBoardsOwnSnippetRoundTrips) {
  PlayMoves(table, {{16, 4}, {4, 16}});
  const std::string data = GetRecordText(table);
  const std::string options = OptionString(table);
  EXPECT_EQ(ParseObjectTag(Snippet(data, options)), (ObjectTagValues{data, "", options}));
}

TEST_F(ObjectTagTest, LabelsWithQuotesAndBracketsRoundTrip) {
  // The label holds a quote, '<', '>' and '&', all four characters the attribute escaping must
  // encode.
  SetPresetStone(table, 3, 3, stNone, shNone, "\"<b>&", true);
  const std::string data = GetRecordText(table);
  const std::string snippet = Snippet(data, OptionString(table));
  // The record text carries the label raw, while inside the attribute each of those characters
  // appears as its entity.
  EXPECT_NE(snippet.find("value=\"P=B,1;V=1,1,19,19;S1=3,3,3,0,&quot;&lt;b&gt;&amp;;\""),
            std::string::npos);
  const ObjectTagValues values = ParseObjectTag(snippet);
  EXPECT_EQ(values.Data, data);

  // A fresh board reading the parsed DATA proves the label survives record text, escaping and
  // parsing together.
  ZBadukTable copy;
  SetRecordText(copy, values.Data);
  EXPECT_EQ(copy.StoneAt(3, 3)->StoneChar(), "\"<b>&");
}

// Param and name matching is case-sensitive, and blanks around name= and value= are skipped while
// a blank inside breaks the match. Values are trimmed, and a later element of the same name
// replaces an earlier one. CRLF inside a value is removed but a lone LF stays. A value ends at the
// first quote, or at the text's end if it has none. Only the four entities are decoded, and a
// decoded quote never closes the value.
TEST(ObjectTagParse, Cases) {
  const struct {
    const char* name;
    std::string text;
    ObjectTagValues values;
  } cases[] = {
      {"AllThreeInAnyOrder",
       R"(<param name="OPTIONS" value="BoardSize=9;"><param name="INFO" value="a;b">)"
       R"(<param name="DATA" value="O1=B,3,3;">)",
       {"O1=B,3,3;", "a;b", "BoardSize=9;"}},
      {"CapitalsYieldNothing", R"(<PARAM NAME="DATA" VALUE="O1=B,3,3;">)", {}},
      {"NoParamAtAll", "<OBJECT></OBJECT> plain text", {}},
      {"EmptyText", "", {}},
      {"BlanksAroundTheNameAndValueAreDropped",
       "<param   name=\"DATA\"   value  =  \"  O1=B,3,3; \">",
       {"O1=B,3,3;", "", ""}},
      {"BlankInsideTheNameDoesNotMatch", R"(<param name = "DATA" value="x">)", {}},
      {"LaterElementReplacesEarlier",
       R"(<param name="DATA" value="first"><param name="DATA" value="second">)",
       {"second", "", ""}},
      {"CrLfIsJoinedLoneLfStays",
       "<param name=\"DATA\" value=\"O1=B,\r\n3,3;\nO2=W,4,4;\">",
       {"O1=B,3,3;\nO2=W,4,4;", "", ""}},
      {"ValueEndsAtTheFirstQuote", R"(<param name="INFO" value="a"b">)", {"", "a", ""}},
      {"OnlyTheFourEntitiesAreDecoded",
       R"(<param name="INFO" value="&lt;&gt;&quot;&amp;&amp;lt;&nbsp;&#34;&AMP;&">)",
       {"", "<>\"&&lt;&nbsp;&#34;&AMP;&", ""}},
      {"DecodedQuoteIsNoNewName",
       R"(<param name="INFO" value="name=&quot;DATA&quot;"> "x")",
       {"", "name=\"DATA\"", ""}},
      {"MissingClosingQuoteTakesTheRest",
       R"(<param name="DATA" value="O1=B,3,3;)",
       {"O1=B,3,3;", "", ""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseObjectTag(c.text), c.values) << c.name;
  }
}

// The apostrophe is left as it is. All 256 byte values, zero included, survive the round trip.
// Unescaping is one pass, so "&amp;quot;" yields "&quot;", and an incomplete entity stays as
// written.
TEST(ObjectTagEscape, EscapesExactlyFourCharactersAndUndoes) {
  EXPECT_EQ(EscapeHtmlAttribute("a&b\"c<d>e'f"), "a&amp;b&quot;c&lt;d&gt;e'f");
  EXPECT_EQ(EscapeHtmlAttribute("P=B,1;V=1,1,19,19;"), "P=B,1;V=1,1,19,19;");
  std::string all;
  for (int c = 0; c < 256; ++c)
    all += static_cast<char>(c);
  EXPECT_EQ(UnescapeHtmlAttribute(EscapeHtmlAttribute(all)), all);
  EXPECT_EQ(UnescapeHtmlAttribute("&amp;quot;"), "&quot;");
  EXPECT_EQ(UnescapeHtmlAttribute("&am"), "&am");
}

}  // namespace
}  // namespace test
}  // namespace dolmira
