// The layout: each control's place for the client area, at two client sizes, with the bounds the
// layout leaves alone kept; the preview's bitmap follows once the window has been activated.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell_rig.h"

namespace ostrel::shell {
namespace {

struct PlaceCase {
  std::string_view name;
  std::int32_t clientWidth, clientHeight;
  platform::Rect bounds;  // left, top, right, bottom
};
void PrintTo(const PlaceCase& c, std::ostream* out) {
  *out << c.name << " at " << c.clientWidth << " x " << c.clientHeight;
}

// Every control the layout moves at a client size larger than the design's, the two it leaves
// alone (UseMouse, UseMiddle), and each kind of move at the client size Wine gives the window at
// its design size.
// clang-format off
constexpr PlaceCase kPlaces[] = {
    {"Image1",    900, 640, {0, 0, 523, 551}},
    {"Label1",    900, 640, {120, 595, 232, 608}},
    {"Button1",   900, 640, {8, 558, 97, 583}},
    {"Button2",   900, 640, {112, 558, 211, 583}},
    {"List1",     900, 640, {522, 0, 571, 551}},
    {"Button3",   900, 640, {554, 558, 629, 583}},
    {"List2",     900, 640, {568, 0, 897, 551}},
    {"CB2",       900, 640, {8, 593, 120, 610}},
    {"Button4",   900, 640, {823, 558, 898, 583}},
    {"GB",        900, 640, {631, 553, 816, 594}},
    {"UseMouse",  900, 640, {3, 7, 169, 24}},
    {"UseMiddle", 900, 640, {56, 22, 119, 39}},
    {"MSL",       900, 640, {8, 616, 737, 637}},
    {"Button5",   900, 640, {744, 614, 819, 639}},
    {"Button6",   900, 640, {824, 614, 899, 639}},
    {"Lang",      900, 640, {819, 565, 900, 586}},
    {"SE",        900, 640, {554, 588, 627, 610}},
    {"Button7",   900, 640, {752, 596, 897, 613}},
    {"CheckBox1", 900, 640, {640, 595, 737, 612}},
    {"Image1",    588, 377, {0, 0, 211, 288}},
    {"List2",     588, 377, {256, 0, 585, 288}},
    {"Button3",   588, 377, {242, 295, 317, 320}},
    {"MSL",       588, 377, {8, 353, 425, 374}},
    {"UseMouse",  588, 377, {3, 7, 169, 24}},
};
// clang-format on

toolkit::Control& Find(TForm1& form, std::string_view name) {
  for (toolkit::Control* control : form.Controls())
    if (control->Name() == name) return *control;
  throw std::runtime_error("no control");
}

class LayoutPlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(LayoutPlaces, PutEachControlWhereTheClientSizeSays) {
  const PlaceCase& c = GetParam();
  testing::ShellRig rig;
  rig.Start();
  rig.form.UserResized({0, 0, c.clientWidth + 8, c.clientHeight + 27}, c.clientWidth, c.clientHeight);
  EXPECT_EQ(Find(rig.form, c.name).BoundsRect(), c.bounds);
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutPlaces, ::testing::ValuesIn(kPlaces), [](const auto& info) {
  return std::string(info.param.name) + "At" + std::to_string(info.param.clientWidth);
});

TEST(Layout, AtTheMonitorsDpiTheSizesTheFontAndTheLayoutScaleAndFollowADpiChange) {
  testing::ShellRig rig;
  rig.desktop.facts.dpi = 144;
  rig.Start();
  TForm1& form = rig.form;
  EXPECT_EQ(form.Width(), 894);
  EXPECT_EQ(form.Height(), 606);
  EXPECT_EQ(form.MinWidth(), 894);
  EXPECT_EQ(form.MinHeight(), 606);
  EXPECT_EQ(form.Font().height, -17) << "-11 at 96 DPI, halves away from zero";
  EXPECT_EQ(form.List1.ItemHeight(), 20);
  // A few places worked out by hand from the layout's distances at 144 DPI (x 1.5, rounded as
  // the system rounds); the end-to-end test checks every control at each DPI.
  const auto expectPlaced = [&](const std::vector<std::pair<std::string_view, platform::Rect>>& places, int dpi) {
    for (const auto& [name, bounds] : places) EXPECT_EQ(Find(form, name).BoundsRect(), bounds) << name << " at " << dpi;
  };
  form.UserResized({0, 0, 894, 606}, 884, 568);
  expectPlaced({{"Image1", {0, 0, 318, 434}}, {"List2", {386, 0, 880, 434}}, {"Button1", {12, 445, 146, 483}}}, 144);
  // The preview draws in screen pixels: its scale is the field's, whatever the DPI.
  EXPECT_EQ(form.SE.Text(), "15");

  // Moved to a monitor at 120 DPI: the suggested bounds, laid out at that DPI.
  form.UserDpiChanged(120, {10, 20, 10 + 745, 20 + 505});
  EXPECT_EQ(form.MinWidth(), 745);
  EXPECT_EQ(form.MinHeight(), 505);
  EXPECT_EQ(form.Font().height, -14);
  form.UserResized({10, 20, 755, 525}, 737, 470);
  expectPlaced({{"Image1", {0, 0, 266, 359}}, {"Button1", {10, 367, 121, 398}}}, 120);
}

TEST(Layout, TheFirstSizeReportLaysOutAndOnlyAnActivatedWindowResizesThePreviewBitmap) {
  testing::ShellRig rig;
  rig.Start();
  const std::int32_t bitmapWidth = rig.form.Image1.Picture().Width();
  rig.form.UserResized({0, 0, 596, 404}, 588, 377);
  EXPECT_EQ(rig.form.Button4.Left(), 588 - 77) << "moved though it is never visible";
  EXPECT_EQ(rig.form.Image1.Width(), 588 - 377);
  EXPECT_EQ(rig.form.Image1.Picture().Width(), bitmapWidth);
  rig.form.UserActivated();
  rig.form.UserResized({0, 0, 700, 500}, 692, 473);
  EXPECT_EQ(rig.form.Image1.Picture().Width(), 692 - 377);
  EXPECT_EQ(rig.form.Image1.Picture().Height(), 473 - 89);
  EXPECT_EQ(rig.form.Preview.ImageBounds, (platform::Rect{0, 0, 692 - 377, 473 - 89}));
}

}  // namespace
}  // namespace ostrel::shell
