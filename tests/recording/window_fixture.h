#pragma once
// The main window over the simulated desktop with its own Gesture.ini, for the preview and the
// recorder. Without a peer the window's outer rectangle is (0, 0, 596, 404) and its client area
// 588 x 370, so a cursor at screen (x, y) lies at image (x - 3, y - 29).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "shell/gest.h"
#include "support/main_window_on_sim.h"
#include "support/temp_directory.h"
#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"

namespace ostrel::recording::testing {

using platform::Point;
using platform::sim::Milliseconds;

class WindowFixture : public ::testing::Test, public ostrel::testing::MainWindowOnSim {
 protected:
  WindowFixture() { application.SetTitle("Ostrel"); }

  // Starts the window over a Gesture.ini holding `store` (none when empty).
  void Start(const std::string& store = {}) {
    CreateWindowOver(store);
    // A loop that a test forgets to end is stopped here rather than hanging the run.
    desktop.At(desktop.Now() + 20'000, [this] {
      ADD_FAILURE() << "a loop was still running after 20 virtual seconds";
      form.Context.flags.Idle = true;
      form.Context.flags.ReplayRunning = false;
      form.Context.flags.StartPointDrag = false;
    }, "watchdog");
  }

  std::string Store() const { return StoreBytes(); }

  // The key typed into the window at `time` (the window previews every key).
  void KeyAt(Milliseconds time, char key) {
    desktop.At(time, [this, key] { form.UserKeyPress(key); }, "key " + std::to_string(key));
  }
  void AtTime(Milliseconds time, std::function<void()> action) { desktop.At(time, std::move(action)); }

  std::vector<Point> CursorSets() const {
    std::vector<Point> sets;
    for (const auto& call : desktop.CallsNamed("SetCursorPos"))
      sets.push_back({static_cast<std::int32_t>(call.args[0].Number()),
                      static_cast<std::int32_t>(call.args[1].Number())});
    return sets;
  }

  const toolkit::Bitmap& Picture() { return form.Image1.Picture(); }
};

// A picture drawn the way the preview must draw it, from coordinates given by the test.
class ExpectedPicture {
 public:
  ExpectedPicture(std::int32_t width, std::int32_t height) : bitmap_(width, height), canvas_(bitmap_) {}

  // The start marker in its box: a blue dot with a black outline.
  ExpectedPicture& Marker(platform::Rect box) {
    canvas_.SetPenColor(toolkit::kBlack);
    canvas_.SetBrushColor(toolkit::kBlue);
    canvas_.Ellipse(box.left, box.top, box.right, box.bottom);
    return *this;
  }
  // A black segment from `from` to `to`, then the two red strokes from `to`.
  ExpectedPicture& Step(Point from, Point to, Point stroke1, Point stroke2) {
    canvas_.SetPenColor(toolkit::kBlack);
    canvas_.MoveTo(from.x, from.y);
    canvas_.LineTo(to.x, to.y);
    canvas_.SetPenColor(toolkit::kRed);
    canvas_.LineTo(stroke1.x, stroke1.y);
    canvas_.MoveTo(to.x, to.y);
    canvas_.LineTo(stroke2.x, stroke2.y);
    return *this;
  }
  const toolkit::Bitmap& Bitmap() const { return bitmap_; }

 private:
  toolkit::Bitmap bitmap_;
  toolkit::Canvas canvas_;
};

// The pixels that differ, as "(x, y)" texts, at most a few: a readable failure.
inline std::vector<std::string> Differences(const toolkit::Bitmap& actual, const toolkit::Bitmap& expected) {
  std::vector<std::string> found;
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
    found.push_back("size " + std::to_string(actual.Width()) + "x" + std::to_string(actual.Height()));
    return found;
  }
  for (std::int32_t y = 0; y < actual.Height(); ++y)
    for (std::int32_t x = 0; x < actual.Width(); ++x)
      if (actual.Pixel(x, y) != expected.Pixel(x, y) && found.size() < 8)
        found.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
  return found;
}

}  // namespace ostrel::recording::testing
