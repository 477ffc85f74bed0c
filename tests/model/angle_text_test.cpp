/*
 * Checks the text form of a gesture's directions and the label shown for a command.
 * FormatAngleText turns steps into text, ParseAngleText turns such text back into a table row and
 * hands bad tokens to a callback, and GetScriptLabel and CommandRowText cut a command down to what
 * a list shows. The parser writes straight into the row it is given, so the tests look beyond the
 * result as well.
 */
#include "model/angle_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/gesture_table.h"
#include "model/script_label.h"

namespace ostrel::model {
namespace {

// The second argument is how many steps count, so cells beyond it stay out of the text. The blank
// follows the last step too, as in "0 ".
TEST(AngleText, EachDirectionIsFollowedByOneBlank) {
  const std::vector<Direction> directions = {0, 90, 180, -30, 2147483647};
  EXPECT_EQ(FormatAngleText(directions, 3), "0 90 180 ");
  EXPECT_EQ(FormatAngleText(directions, 1), "0 ");
  EXPECT_EQ(FormatAngleText(directions, 0), "");
  EXPECT_EQ(FormatAngleText(directions, 5), "0 90 180 -30 2147483647 ");
}

struct ParseCase {
  std::string text;
  std::vector<Direction> steps;
  std::vector<std::string> reports;
};

TEST(AngleText, ParseFillsTheRowAndSkipsBadTokens) {
  const std::vector<ParseCase> cases = {
      {"0 90 180", {0, 90, 180}, {}},
      {"270", {270}, {}},
      {"", {}, {}},
      {"0 90 180 ", {0, 90, 180}, {}},  // as written, before the read trims it
      {"30  60   90", {30, 60, 90}, {}},
      {"-30 +60 007", {-30, 60, 7}, {}},
      {"30 x 60", {30, 60}, {"'x' is not a valid integer value"}},
      {"1e3 0x10 90\t180 99999999999", {},
       {"'1e3' is not a valid integer value", "'0x10' is not a valid integer value",
        "'90\t180' is not a valid integer value", "'99999999999' is not a valid integer value"}},
      // A NUL would end the error box's text at the first quote: control bytes show as hex.
      {std::string("30 9\0" "0 60 \x01x\x7F", 13), {30, 60},
       {"'9\\x000' is not a valid integer value", "'\\x01x\\x7F' is not a valid integer value"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.text + "'");
    GestureTable table;
    // No case parses to -1, so a cell written past the steps shows up in the check below.
    table.Rows[3].Directions.fill(-1);
    std::vector<std::string> reports;
    ParseAngleText(c.text, table.Rows[3], [&](const std::string& text) { reports.push_back(text); });
    ASSERT_EQ(table.Rows[3].Length, static_cast<std::int32_t>(c.steps.size()));
    for (std::size_t i = 0; i < c.steps.size(); ++i) EXPECT_EQ(table.Rows[3].Directions[i], c.steps[i]);
    EXPECT_EQ(table.Rows[3].Directions[c.steps.size()], -1);  // the cell after is untouched
    EXPECT_EQ(reports, c.reports);
  }
}

// Feeds 0 to 149 into a row with room for 101 steps, so the last cell holds 100 and the numbers
// from 101 on are dropped.
TEST(AngleText, ParseLoadsTheFirstHundredAndOneNumbers) {
  std::string text;
  for (int i = 0; i < 150; ++i) text += std::to_string(i) + " ";
  text += "bad";
  GestureTable table;
  int reports = 0;
  ParseAngleText(text, table.Rows[100], [&](const std::string&) { ++reports; });
  EXPECT_EQ(table.Rows[100].Length, MaxSteps);
  EXPECT_EQ(table.Rows[100].Directions[100], 100);
  EXPECT_EQ(reports, 0);  // nothing past the 101st number is looked at
}

// The cut is at the first pair of adjacent commas: "a,,,b" gives "a", while "a, ,b" has no such
// pair and stays whole.
TEST(ScriptLabel, IsThePartBeforeTheFirstTwoCommas) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Notepad,,Run(\"notepad\")", "Notepad"},
      {",,rest", ""},
      {"label,,", "label"},
      {"a,,,b", "a"},
      {"a,b,c", "a,b,c"},
      {"a, ,b", "a, ,b"},
      {"x,,y,,z", "x"},
      {"", ""},
      {"*Notepad,,script", "*Notepad"},
  };
  for (const auto& [text, label] : cases) EXPECT_EQ(GetScriptLabel(text), label) << text;
}

// The leading star marks a script command. In a plain path ",," is part of the name and is kept.
TEST(ScriptLabel, CommandRowShowsTheLabelOnlyForScriptCommands) {
  EXPECT_EQ(CommandRowText("*Mail,,Send()"), "*Mail");
  EXPECT_EQ(CommandRowText("*no commas"), "*no commas");
  EXPECT_EQ(CommandRowText("C:\\Tools\\a,,b.exe"), "C:\\Tools\\a,,b.exe");
  EXPECT_EQ(CommandRowText(""), "");
}

}  // namespace
}  // namespace ostrel::model
