// The main window's controls with real keys and clicks under Wine: Enter and Tab act inside the
// recognizer's run as outside it; the scale field takes only what a number is typed with, steps
// once per key or click wherever the pointer rests, and its error box quotes the field's text as
// the field shows it; a language list cancelled over "Russian" switches the texts to Russian.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "e2e/harness/polling.h"
#include "e2e/harness/wine_test.h"

namespace ostrel::e2e {
namespace {

using namespace std::chrono_literals;

class WindowKeysTest : public WineTest {
 protected:
  void StartWithScale15() {
    ASSERT_TRUE(StartProgram("[Main]\r\nScale=15\r\n"));
    ASSERT_TRUE(ShowFromTray());  // the program starts hidden
    ASSERT_TRUE(PollUntil(
        [&] {
          const auto button = probe().List().Find("Button2");
          return button && button->text == "Record";
        },
        10s, 100ms));
    const MainWindowRecord window = probe().List().window;
    const int border = (window.outer.width - window.clientWidth) / 2;
    clientOrigin_ = {window.outer.left + border,
                     window.outer.top + window.outer.height - window.clientHeight - border};
  }

  std::string TextOf(const std::string& control) {
    const auto found = probe().List().Find(control);
    return found ? found->text : "<missing>";
  }
  bool TextBecomes(const std::string& control, const std::string& text) {
    return PollUntil([&] { return TextOf(control) == text; }, 5s, 100ms);
  }
  // The text after the program had time to act on whatever else would follow.
  std::string SettledText(const std::string& control) {
    std::this_thread::sleep_for(1500ms);
    return TextOf(control);
  }

  Point OnScreen(int x, int y) const { return {clientOrigin_.x + x, clientOrigin_.y + y}; }
  Point OnControl(const Bounds& bounds, int x, int y) const {
    return OnScreen(bounds.left + x, bounds.top + y);
  }
  void ClickAt(Point point) {
    input().MouseMove(point);
    std::this_thread::sleep_for(150ms);
    input().Click(MouseButton::Left);
    std::this_thread::sleep_for(300ms);
  }
  // Puts the caret at the end of the scale field's text.
  void FocusScaleField() {
    ClickAt(OnControl(probe().List().Find("SE")->bounds, 10, 11));
    input().Key("End");
  }
  bool AnyMessageBox() {
    for (const auto& window : probe().Windows())
      if (window.className == "#32770" && window.visible) return true;
    return false;
  }

  Point clientOrigin_;
};

TEST_F(WindowKeysTest, EnterPressesAndTabMovesInsideARunAsOutsideIt) {
  StartWithScale15();
  ClickAt(OnControl(probe().List().Find("Button1")->bounds, 40, 12));  // starts a run
  ASSERT_TRUE(TextBecomes("Button1", "Waiting..."));
  ASSERT_EQ(probe().Focus(), "Button1");

  // Inside the run's loop.
  input().Key("Tab");
  EXPECT_TRUE(PollUntil([&] { return probe().Focus() == "Button2"; }, 5s, 100ms));
  input().Key("shift+Tab");
  EXPECT_TRUE(PollUntil([&] { return probe().Focus() == "Button1"; }, 5s, 100ms));
  input().Key("Return");
  EXPECT_TRUE(TextBecomes("Button1", "Start")) << "Enter on Button1 ends the run";

  // And in the outer message loop, the same keys the same way.
  input().Key("Return");
  EXPECT_TRUE(TextBecomes("Button1", "Waiting..."));
  input().Key("Return");
  EXPECT_TRUE(TextBecomes("Button1", "Start"));
  EXPECT_TRUE(program().Running());
}

TEST_F(WindowKeysTest, TheScaleFieldRefusesOtherCharactersWithoutAWord) {
  StartWithScale15();
  FocusScaleField();
  input().Type("a x,");
  EXPECT_EQ(SettledText("SE"), "15");
  EXPECT_FALSE(AnyMessageBox());
  input().Key("BackSpace");
  input().Type("2");
  EXPECT_TRUE(TextBecomes("SE", "12")) << "digits still go in";
  EXPECT_FALSE(AnyMessageBox());
}

TEST_F(WindowKeysTest, OneKeyOrOneClickIsOneStepWhereverThePointerRests) {
  StartWithScale15();
  const WindowSnapshot snapshot = probe().List();
  const Bounds arrows = snapshot.upDowns.at("SE");
  const Point upArrow = OnControl(arrows, arrows.width / 2, arrows.height / 4);
  const Point downArrow = OnControl(arrows, arrows.width / 2, arrows.height * 3 / 4);
  FocusScaleField();

  input().MouseMove(downArrow);
  std::this_thread::sleep_for(300ms);
  input().Key("Down");
  EXPECT_EQ(SettledText("SE"), "14");
  input().Key("Up");
  EXPECT_EQ(SettledText("SE"), "15");
  input().MouseMove(upArrow);
  std::this_thread::sleep_for(300ms);
  input().Key("Down");
  EXPECT_EQ(SettledText("SE"), "14");
  input().Click(MouseButton::Left);
  EXPECT_EQ(SettledText("SE"), "15");
  input().MouseMove(downArrow);
  std::this_thread::sleep_for(300ms);
  input().Click(MouseButton::Left);
  EXPECT_EQ(SettledText("SE"), "14");
}

TEST_F(WindowKeysTest, TheScaleErrorQuotesThePastedTextAsTheFieldShowsIt) {
  StartWithScale15();
  FocusScaleField();
  probe().SetClipboard("\xC3\xA9");  // e-acute, a letter of code page 1252
  input().Key("ctrl+v");
  std::optional<std::string> shown;
  ASSERT_TRUE(PollUntil(
      [&] {
        for (const auto& window : probe().Windows())
          if (window.className == "#32770")
            for (const auto& child : window.children)
              if (child.text.find("valid integer") != std::string::npos) shown = child.text;
        return shown.has_value();
      },
      10s, 200ms));
  EXPECT_EQ(*shown, "'15\xC3\xA9' is not a valid integer value");
  input().Key("Return");
  EXPECT_TRUE(PollUntil([&] { return !AnyMessageBox(); }, 5s, 200ms));
}

TEST_F(WindowKeysTest, ALanguageListCancelledOverRussianShowsTheRussianTexts) {
  StartWithScale15();
  const Bounds lang = probe().List().Find("Lang")->bounds;
  ClickAt(OnControl(lang, lang.width - 8, lang.height / 2));
  std::optional<Bounds> list;
  ASSERT_TRUE(PollUntil(
      [&] {
        for (const auto& window : probe().Windows())
          if (window.className == "ComboLBox" && window.visible) list = window.bounds;
        return list.has_value();
      },
      5s, 100ms));
  const int rowHeight = (list->height - 2) / 2;
  const int russianRow = list->top + 1 + rowHeight + rowHeight / 2;
  input().MouseMove({list->left + 20, russianRow - 1});
  std::this_thread::sleep_for(150ms);
  input().MouseMove({list->left + 20, russianRow});
  std::this_thread::sleep_for(300ms);
  input().Key("Escape");

  const std::string addInRussian =
      "\xD0\x94\xD0\xBE\xD0\xB1\xD0\xB0\xD0\xB2\xD0\xB8\xD1\x82\xD1\x8C";
  EXPECT_TRUE(TextBecomes("Button5", addInRussian));
  EXPECT_EQ(TextOf("Lang"), "Russian");
  EXPECT_EQ(probe().Rows("Lang").selection, 1);
}

}  // namespace
}  // namespace ostrel::e2e
