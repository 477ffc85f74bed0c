// The program starts under Wine and its main window shows every control of its design, where
// the layout puts it for the client area Wine gives the window, with its English texts and
// starting states.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/expected_layout.h"
#include "e2e/harness/polling.h"
#include "e2e/harness/wine_test.h"

namespace ostrel::e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

struct ExpectedControl {
  std::string_view name;
  Bounds bounds;                   // at design; GB's children relative to GB
  std::optional<std::string_view> text;  // not checked where the design gives none
  bool enabled;
  bool visible;
  std::optional<int> check;        // check boxes and radio buttons; nothing for the others
  std::string_view parent;         // empty: the main window
};

// clang-format off
constexpr ExpectedControl kExpected[] = {
    {"Image1",    {0, 0, 209, 281},     std::nullopt,       true,  true,  std::nullopt, ""},
    {"Label1",    {120, 320, 112, 13},  "Symbol Scale:",    true,  true,  std::nullopt, ""},
    {"Button1",   {8, 288, 89, 25},     "Start",            true,  true,  std::nullopt, ""},
    {"Button2",   {112, 288, 99, 25},   "Record",           true,  true,  std::nullopt, ""},
    {"List1",     {208, 0, 49, 281},    std::nullopt,       true,  true,  std::nullopt, ""},
    {"Button3",   {232, 288, 75, 25},   "Delete",           true,  true,  std::nullopt, ""},
    {"List2",     {256, 0, 329, 281},   std::nullopt,       true,  true,  std::nullopt, ""},
    {"CB2",       {8, 320, 112, 17},    "Advanced Record",  true,  true,  0,            ""},
    {"Button4",   {-100, 120, 75, 25},  "Hide",             true,  false, std::nullopt, ""},
    {"GB",        {320, 280, 185, 41},  "",                 true,  true,  std::nullopt, ""},
    {"UseMouse",  {3, 7, 166, 17},      "Use mouse button", true,  true,  0,            "GB"},
    {"UseLeft",   {3, 22, 57, 17},      "Left",             false, true,  0,            "GB"},
    {"UseRight",  {122, 22, 57, 17},    "Right",            false, true,  0,            "GB"},
    {"UseMiddle", {56, 22, 63, 17},     "Middle",           true,  true,  0,            "GB"},
    {"MSL",       {8, 344, 417, 21},    std::nullopt,       true,  true,  std::nullopt, ""},
    {"Button5",   {432, 344, 75, 25},   "Add",              true,  true,  std::nullopt, ""},
    {"Button6",   {512, 344, 75, 25},   "Delete",           true,  true,  std::nullopt, ""},
    {"Lang",      {504, 296, 81, 21},   "English",          true,  true,  std::nullopt, ""},
    {"SE",        {232, 320, 73, 22},   "1",                true,  true,  std::nullopt, ""},
    {"Button7",   {440, 324, 145, 17},  "About",            true,  true,  std::nullopt, ""},
    {"CheckBox1", {312, 320, 97, 17},   "Autoload",         true,  true,  0,            ""},
};
// clang-format on

std::string CheckText(std::optional<int> check) {
  return check ? std::to_string(*check) : std::string("none");
}

// Every difference between the window and its design, one line each.
std::vector<std::string> DesignMismatches(const WindowSnapshot& snapshot) {
  std::vector<std::string> mismatches;
  const auto differs = [&](std::string_view name, std::string_view what, const auto& actual,
                           const auto& expected) {
    if (actual == expected) return;
    std::ostringstream line;
    line << name << " " << what << ": " << actual << ", expected " << expected;
    mismatches.push_back(line.str());
  };
  differs("window", "caption starts with Ostrel v1.45",
          snapshot.window.caption.rfind("Ostrel v1.45", 0) == 0, true);
  differs("window", "outer width", snapshot.window.outer.width, 596);
  differs("window", "outer height", snapshot.window.outer.height, 404);
  differs("window", "laid out", snapshot.window.clientWidth > 0, true);
  for (const auto& expected : kExpected) {
    const auto control = snapshot.Find(expected.name);
    if (!control) {
      mismatches.push_back(std::string(expected.name) + " missing");
      continue;
    }
    Bounds bounds = control->bounds;
    // A spin edit is an edit with an up-down beside it; together they take the design bounds.
    if (const auto upDown = snapshot.upDowns.find(control->name);
        upDown != snapshot.upDowns.end())
      bounds = Union(bounds, upDown->second);
    // The first size report (when the window first shows) has laid the window out.
    differs(expected.name, "bounds", bounds,
            LaidOut(expected.name, expected.bounds, snapshot.window.clientWidth,
                    snapshot.window.clientHeight));
    if (expected.text) differs(expected.name, "text", control->text, std::string(*expected.text));
    differs(expected.name, "enabled", control->enabled, expected.enabled);
    differs(expected.name, "visible", control->visible, expected.visible);
    differs(expected.name, "check", CheckText(control->check), CheckText(expected.check));
    differs(expected.name, "parent", control->parent, std::string(expected.parent));
  }
  return mismatches;
}

class StartupTest : public WineTest {};

TEST_F(StartupTest, MainWindowShowsTheDesignWithEnglishTextsAndStartingStates) {
  ASSERT_TRUE(StartProgram(ReadFixture("startup.ini")));

  // The main window exists before its controls do: wait until the window is complete.
  std::vector<std::string> mismatches{"no snapshot taken"};
  PollUntil(
      [&] {
        mismatches = DesignMismatches(probe().List());
        return mismatches.empty();
      },
      std::chrono::seconds(10), std::chrono::milliseconds(100));
  EXPECT_THAT(mismatches, IsEmpty());

  const RowsRecord languages = probe().Rows("Lang");
  EXPECT_THAT(languages.rows, ElementsAre("English", "Russian"));
  EXPECT_EQ(languages.selection, 0);
  // The fixture holds no gestures and no catalogue lines.
  EXPECT_THAT(probe().Rows("List1").rows, IsEmpty());
  EXPECT_THAT(probe().Rows("List2").rows, IsEmpty());
  EXPECT_THAT(probe().Rows("MSL").rows, IsEmpty());

  const auto screenshot = Screenshot("startup");
  EXPECT_GT(std::filesystem::file_size(screenshot), 0u);
  EXPECT_TRUE(program().Running()) << "the program ended during the test";
}

}  // namespace
}  // namespace ostrel::e2e
