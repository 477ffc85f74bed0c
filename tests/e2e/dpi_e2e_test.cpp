// The window at 96, 120 and 144 DPI (the prefix's LogPixels), in both languages: its size, its
// smallest size, the design's bounds and the layout's distances all at that DPI, every control
// inside the window and every caption whole in the font of that DPI. At 144 DPI it also takes the
// README's second picture (window-144dpi.png in its output folder).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "e2e/expected_layout.h"
#include "e2e/harness/polling.h"
#include "e2e/harness/screenshot.h"
#include "e2e/harness/wine_test.h"
#include "support/expected_design.h"

namespace ostrel::e2e {
namespace {

using namespace std::chrono_literals;

struct DpiCase {
  int dpi;
  const char* language;  // as Gesture.ini stores it
};
void PrintTo(const DpiCase& c, std::ostream* out) { *out << c.dpi << " " << c.language; }

class DpiTest : public WineTest, public ::testing::WithParamInterface<DpiCase> {
 protected:
  WineSessionOptions SessionOptions() const override {
    WineSessionOptions options;
    // 96 is Wine's own: the shared prefix.
    if (GetParam().dpi != 96) options.dpi = GetParam().dpi;
    return options;
  }
  int AtThisDpi(int designPixels) const { return AtDpi(designPixels, GetParam().dpi); }
};

TEST_P(DpiTest, TheWindowItsControlsAndItsTextsScaleWithTheDpi) {
  const int dpi = GetParam().dpi;
  // Three gestures and a catalogue, in the case's language.
  std::string stored = ReadFixture("three_gestures.ini");
  stored.replace(stored.find("Language=English"), 16, "Language=" + std::string(GetParam().language));
  stored.replace(stored.find("Scale=10\r\n"), 10, "Scale=10\r\nx2=90\r\ny2=330\r\n");  // the start point
  ASSERT_TRUE(StartProgram(stored));
  ASSERT_TRUE(ShowFromTray());
  std::this_thread::sleep_for(300ms);  // the first layout after the show
  const WindowSnapshot window = probe().List();
  const int clientWidth = window.window.clientWidth;
  const int clientHeight = window.window.clientHeight;
  // The design's outer size is 596 x 404 at 96 DPI.
  EXPECT_EQ(window.window.outer.width, AtThisDpi(596));
  EXPECT_EQ(window.window.outer.height, AtThisDpi(404));

  const int fontHeight = AtThisDpi(11);
  for (const ostrel::testing::DesignedPlace& design : ostrel::testing::kExpectedDesign) {
    const std::string name(design.name);
    if (name == "Button4") continue;  // never visible, left of the window by design
    const auto control = window.Find(name);
    ASSERT_TRUE(control) << name;
    Bounds bounds = control->bounds;
    if (const auto upDown = window.upDowns.find(name); upDown != window.upDowns.end())
      bounds = Union(bounds, upDown->second);
    const Bounds scaled{AtThisDpi(design.left), AtThisDpi(design.top), AtThisDpi(design.width),
                        AtThisDpi(design.height)};
    Bounds expected = LaidOut(name, scaled, clientWidth, clientHeight, dpi);
    // The system gives a combo box's field the height of its font.
    if (control->className == "ComboBox") expected.height = bounds.height;
    EXPECT_EQ(bounds, expected) << name;

    // Inside the window, or inside GB for its children.
    int outerWidth = clientWidth, outerHeight = clientHeight;
    if (control->parent == "GB") {
      const auto group = window.Find("GB");
      ASSERT_TRUE(group);
      outerWidth = group->bounds.width;
      outerHeight = group->bounds.height;
    }
    EXPECT_GE(bounds.left, 0) << name;
    EXPECT_GE(bounds.top, 0) << name;
    EXPECT_LE(bounds.left + bounds.width, outerWidth) << name << " sticks out on the right";
    EXPECT_LE(bounds.top + bounds.height, outerHeight) << name << " sticks out at the bottom";

    // A caption that its control cuts.
    const bool captioned = control->className == "Button" || control->className == "Static";
    if (!captioned || control->text.empty() || name == "GB") continue;
    const bool glyph = control->check.has_value();
    // Beside the text: a check box's or radio button's glyph and its gap, a button's edges.
    const int needed = probe().TextWidth(fontHeight, control->text) + AtThisDpi(glyph ? 12 : 6);
    EXPECT_LE(needed, control->bounds.width) << name << " cuts \"" << control->text << "\"";
  }
  Screenshot("dpi-" + std::to_string(dpi) + "-" + GetParam().language);
  // The README's picture at 144 DPI: the window alone, the first gesture drawn in the preview.
  if (dpi == 144 && GetParam().language == std::string("English")) {
    input().MouseMove({5, 5});  // no tooltip in the picture
    probe().Select("List1", 2);
    std::this_thread::sleep_for(500ms);
    TakeWindowScreenshot(session(), probe().List().window.outer, outputFolder() / "window-144dpi.png");
  }

  // Smaller than its design at this DPI the window cannot get.
  const Bounds outer = window.window.outer;
  input().MouseMove({outer.left + outer.width - 2, outer.top + outer.height - 2});
  input().MouseDown(MouseButton::Left);
  input().MouseMove({outer.left + outer.width - 150, outer.top + outer.height - 100});
  input().MouseMove({outer.left + outer.width - 200, outer.top + outer.height - 150});
  input().MouseUp(MouseButton::Left);
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(probe().List().window.outer.width, AtThisDpi(596));
  EXPECT_EQ(probe().List().window.outer.height, AtThisDpi(404));
}

INSTANTIATE_TEST_SUITE_P(Dpis, DpiTest,
                         ::testing::Values(DpiCase{96, "English"}, DpiCase{96, "Russian"},
                                           DpiCase{120, "English"}, DpiCase{120, "Russian"},
                                           DpiCase{144, "English"}, DpiCase{144, "Russian"}),
                         [](const auto& info) {
                           return std::to_string(info.param.dpi) + info.param.language;
                         });

}  // namespace
}  // namespace ostrel::e2e
