// The layout: each control's place for the client area, at two client sizes, with the bounds the
// table leaves alone kept; the preview's bitmap follows once the window has been activated.
#include <gtest/gtest.h>

#include <string>

#include "shell/window_design.h"
#include "shell_rig.h"

namespace ostrel::shell {
namespace {

// The expected bounds as the table gives them: a number counts back from the client width (for
// left and width) or height (for top and height); kDesign keeps the design value.
constexpr int kDesignValue = -1;
struct PlaceCase {
  const char* name;
  int left, top, width, height;
};

// clang-format off
const PlaceCase kPlaces[] = {
    {"Image1",    kDesignValue, kDesignValue, 377, 89},
    {"Button1",   kDesignValue, 82, kDesignValue, kDesignValue},
    {"Button2",   kDesignValue, 82, kDesignValue, kDesignValue},
    {"List2",     332, kDesignValue, kDesignValue, 89},
    {"List1",     378, kDesignValue, kDesignValue, 89},
    {"Button3",   346, 82, kDesignValue, kDesignValue},
    {"Button4",   77, 82, kDesignValue, kDesignValue},
    {"GB",        269, 87, kDesignValue, kDesignValue},
    {"CB2",       kDesignValue, 47, kDesignValue, kDesignValue},
    {"SE",        346, 52, kDesignValue, kDesignValue},
    {"CheckBox1", 260, 45, kDesignValue, kDesignValue},
    {"Label1",    kDesignValue, 45, kDesignValue, kDesignValue},
    {"MSL",       kDesignValue, 24, 171, kDesignValue},
    {"Button5",   156, 26, kDesignValue, kDesignValue},
    {"Button6",   76, 26, kDesignValue, kDesignValue},
    {"Button7",   148, 44, kDesignValue, kDesignValue},
    {"Lang",      81, 75, kDesignValue, kDesignValue},
    // Not in the table: every bound stays.
    {"UseMouse",  kDesignValue, kDesignValue, kDesignValue, kDesignValue},
    {"UseMiddle", kDesignValue, kDesignValue, kDesignValue, kDesignValue},
};
// clang-format on

const DesignedControl& DesignOf(std::string_view name) {
  for (const DesignedControl& control : kDesign)
    if (control.name == name) return control;
  throw std::runtime_error("no design row");
}

platform::Rect Expected(const PlaceCase& place, int width, int height) {
  const DesignedControl& design = DesignOf(place.name);
  const int left = place.left == kDesignValue ? design.left : width - place.left;
  const int top = place.top == kDesignValue ? design.top : height - place.top;
  const int w = place.width == kDesignValue ? design.width : width - place.width;
  const int h = place.height == kDesignValue ? design.height : height - place.height;
  return {left, top, left + w, top + h};
}

toolkit::Control& Find(TForm1& form, std::string_view name) {
  for (toolkit::Control* control : form.Controls())
    if (control->Name() == name) return *control;
  throw std::runtime_error("no control");
}

TEST(Layout, EveryControlStandsWhereTheTableSaysAtTwoClientSizes) {
  testing::ShellRig rig;
  rig.Start();
  // The client sizes a peer reports: Wine's for the design size, and a larger window.
  for (const auto& [width, height] : {std::pair{588, 377}, std::pair{900, 640}}) {
    rig.form.UserResized({0, 0, width + 8, height + 27}, width, height);
    for (const PlaceCase& place : kPlaces)
      EXPECT_EQ(Find(rig.form, place.name).BoundsRect(), Expected(place, width, height))
          << place.name << " at " << width << " x " << height;
  }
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
