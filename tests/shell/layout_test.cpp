// The layout: each control's place for the client area, at two client sizes, with the bounds the
// table leaves alone kept; the preview's bitmap follows once the window has been activated.
#include <gtest/gtest.h>

#include <string>

#include "shell/window_design.h"
#include "shell_rig.h"
#include "support/expected_layout.h"

namespace ostrel::shell {
namespace {

// Controls the layout table leaves alone: every bound stays.
constexpr std::string_view kUnmoved[] = {"UseMouse", "UseMiddle"};

const DesignedControl& DesignOf(std::string_view name) {
  for (const DesignedControl& control : kDesign)
    if (control.name == name) return control;
  throw std::runtime_error("no design row");
}

platform::Rect Expected(std::string_view name, int width, int height, int dpi = 96) {
  const DesignedControl& design = DesignOf(name);
  using ostrel::testing::AtDpi;
  const ostrel::testing::Place place = ostrel::testing::LaidOut(
      name, {AtDpi(design.left, dpi), AtDpi(design.top, dpi), AtDpi(design.width, dpi), AtDpi(design.height, dpi)},
      width, height, dpi);
  return {place.left, place.top, place.left + place.width, place.top + place.height};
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
  for (const auto& size : {std::pair{588, 377}, std::pair{900, 640}}) {
    const std::int32_t width = size.first, height = size.second;
    rig.form.UserResized({0, 0, width + 8, height + 27}, width, height);
    const auto expectPlaced = [&](std::string_view name) {
      EXPECT_EQ(Find(rig.form, name).BoundsRect(), Expected(name, width, height))
          << name << " at " << width << " x " << height;
    };
    for (const ostrel::testing::LayoutRow& row : ostrel::testing::kExpectedLayout) expectPlaced(row.name);
    for (const std::string_view name : kUnmoved) expectPlaced(name);
  }
}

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
  const auto expectAllPlaced = [&](int width, int height, int dpi) {
    for (const ostrel::testing::LayoutRow& row : ostrel::testing::kExpectedLayout)
      EXPECT_EQ(Find(form, row.name).BoundsRect(), Expected(row.name, width, height, dpi))
          << row.name << " at " << dpi << " DPI";
    for (const std::string_view name : kUnmoved)
      EXPECT_EQ(Find(form, name).BoundsRect(), Expected(name, width, height, dpi)) << name;
  };
  form.UserResized({0, 0, 894, 606}, 884, 568);
  expectAllPlaced(884, 568, 144);
  // The preview draws in screen pixels: its scale is the field's, whatever the DPI.
  EXPECT_EQ(form.SE.Text(), "15");

  // Moved to a monitor at 120 DPI: the suggested bounds, laid out at that DPI.
  form.UserDpiChanged(120, {10, 20, 10 + 745, 20 + 505});
  EXPECT_EQ(form.MinWidth(), 745);
  EXPECT_EQ(form.MinHeight(), 505);
  EXPECT_EQ(form.Font().height, -14);
  form.UserResized({10, 20, 755, 525}, 737, 470);
  expectAllPlaced(737, 470, 120);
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
