// The layout: each control's place for the client area, at two client sizes, with the bounds the
// layout leaves alone kept; the preview's bitmap follows once the window has been activated.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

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
    {"Label1",    900, 640, {120, 595, 216, 608}},
    {"Button1",   900, 640, {8, 558, 97, 583}},
    {"Button2",   900, 640, {112, 558, 211, 583}},
    {"List1",     900, 640, {522, 0, 571, 551}},
    {"Button3",   900, 640, {554, 558, 629, 583}},
    {"List2",     900, 640, {568, 0, 897, 551}},
    {"CB2",       900, 640, {8, 593, 113, 610}},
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
