// Recording in the live window: by movement, with the real cursor moved from the screen's centre,
// and by aiming, with clicks on the preview. The steps reach Gesture.ini and List1, and the
// preview on the screen shows the blue start dot and the two arrows with their red heads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "e2e/harness/polling.h"
#include "e2e/harness/wine_test.h"

namespace ostrel::e2e {
namespace {

using ::testing::ElementsAre;
using namespace std::chrono_literals;

// Start point (50, 60) and scale 15: the path runs right to (65, 60), then up to (65, 45).
const std::string kStore = "[Main]\r\nx2=50\r\ny2=60\r\nScale=15\r\n";

struct Rgb {
  int red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "rgb(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

// A binary PPM (P6) screenshot of the whole screen.
class ScreenPixels {
 public:
  explicit ScreenPixels(const std::filesystem::path& ppm) {
    std::ifstream in(ppm, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> width_ >> height_ >> maxValue;
    in.get();
    if (magic != "P6" || maxValue != 255) throw std::runtime_error("not an 8-bit P6 file: " + ppm.string());
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
    if (bytes_.size() < static_cast<std::size_t>(width_) * height_ * 3)
      throw std::runtime_error("short PPM: " + ppm.string());
  }
  Rgb At(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {static_cast<unsigned char>(bytes_[at]), static_cast<unsigned char>(bytes_[at + 1]),
            static_cast<unsigned char>(bytes_[at + 2])};
  }

 private:
  int width_ = 0, height_ = 0;
  std::string bytes_;
};

class RecordingTest : public WineTest {
 protected:
  // Shows the window from the tray, then waits until it is complete and Button2 shows "Record".
  void WaitForWindow() {
    ASSERT_TRUE(ShowFromTray());
    ASSERT_TRUE(PollUntil(
        [&] {
          const auto button = probe().List().Find("Button2");
          return button && button->text == "Record";
        },
        10s, 100ms));
    // The image sits at the client area's top-left corner.
    const Bounds client = ClientArea(probe().List().window);
    clientOrigin_ = {client.left, client.top};
  }

  void StartRecording() {
    probe().Click("Button2");
    ASSERT_TRUE(PollUntil(
        [&] {
          const auto button = probe().List().Find("Button2");
          return button && button->text == "Recording...";
        },
        10s, 100ms));
  }

  // The screen point of a point of the preview image.
  Point OnScreen(Point image) const { return {clientOrigin_.x + image.x, clientOrigin_.y + image.y}; }
  // The screen point `offset` into a control of the main window.
  Point InControl(const std::string& name, Point offset) {
    const auto control = probe().List().Find(name);
    if (!control) throw std::runtime_error("no control " + name);
    return OnScreen({control->bounds.left + offset.x, control->bounds.top + offset.y});
  }
  std::string TextOf(const std::string& name) {
    const auto control = probe().List().Find(name);
    return control ? control->text : "(no " + name + ")";
  }

  // Waits until Gesture.ini holds every one of the lines.
  bool StoreHolds(const std::vector<std::string>& lines) {
    return PollUntil(
        [&] {
          const auto text = programFolder().ReadGestureIni();
          if (!text) return false;
          for (const auto& line : lines)
            if (text->find("\r\n" + line + "\r\n") == std::string::npos) return false;
          return true;
        },
        10s, 100ms);
  }

  // The preview's pixels on the screen: the dot, the two black segments, the four red strokes.
  void ExpectThePathOnScreen(const std::string& name) {
    Screenshot(name);  // the PNG, to look at
    const auto ppm = outputFolder() / (name + ".ppm");
    const CommandResult shot = session().RunTool({"import", "-window", "root", "-depth", "8", ppm.string()}, 15s);
    ASSERT_EQ(shot.exitCode, 0) << shot.err;
    const ScreenPixels screen(ppm);
    auto pixel = [&](int x, int y) {
      const Point at = OnScreen({x, y});
      return screen.At(at.x, at.y);
    };
    const Rgb white{255, 255, 255}, black{0, 0, 0}, red{255, 0, 0}, blue{0, 0, 255};
    struct Expected {
      int x, y;
      Rgb colour;
    };
    const Expected expected[] = {
        // Inside the start dot, beside the first segment's start.
        {49, 59, blue}, {50, 58, blue}, {48, 60, blue}, {47, 59, black},
        // The segments: (50, 60) to (65, 60), then (65, 60) to (65, 45).
        {50, 60, black}, {57, 60, black}, {64, 59, white}, {65, 60, black}, {65, 52, black},
        // The heads: from (65, 60) back to (60, 58) and (60, 62); from (65, 45) to (63, 50)
        // and (67, 50).
        {63, 59, red}, {61, 58, red}, {63, 61, red}, {61, 62, red},
        {65, 45, red}, {64, 47, red}, {66, 47, red}, {63, 49, red}, {67, 49, red},
        // Away from the path.
        {60, 50, white}, {120, 120, white}, {58, 45, white},
    };
    for (const Expected& e : expected)
      EXPECT_EQ(pixel(e.x, e.y), e.colour) << "image pixel (" << e.x << ", " << e.y << ")";
  }

  Point clientOrigin_;
};

TEST_F(RecordingTest, MovesOfTheRealCursorFromTheCentreBecomeStepsAndEscCommitsThem) {
  ASSERT_TRUE(StartProgram(kStore));
  WaitForWindow();
  // The real pointer waits a few pixels from the centre, inside the step circle. Under Wine a
  // motion still queued from where it was before the recording's SetCursorPos (the tray icon's
  // click) can be read once after it, which from afar would make a step out and a step back.
  input().MouseMove({506, 380});
  std::this_thread::sleep_for(300ms);
  StartRecording();
  // The recording put the cursor at the centre of the 1024 x 768 screen.
  ASSERT_TRUE(PollUntil([&] { return input().PointerLocation() == Point{512, 384}; }, 5s));

  input().MouseMove({552, 384});
  std::this_thread::sleep_for(300ms);
  input().MouseMove({552, 344});
  std::this_thread::sleep_for(300ms);
  input().Key("Escape");

  EXPECT_TRUE(StoreHolds({"1=0 90 ", "Num=1"})) << programFolder().ReadGestureIni().value_or("no file");
  EXPECT_THAT(probe().Rows("List1").rows, ElementsAre("0"));
  EXPECT_THAT(probe().Rows("List2").rows, ElementsAre(""));
  ASSERT_TRUE(PollUntil([&] { return probe().List().Find("Button2")->text == "Record"; }, 5s));
  ExpectThePathOnScreen("movement");
  EXPECT_TRUE(program().Running());
}

TEST_F(RecordingTest, AimedStepsAreCountedByLeftClicksOnThePreview) {
  ASSERT_TRUE(StartProgram(kStore + "AR=yes\r\n"));
  WaitForWindow();
  StartRecording();

  // Aim right of the pen at (50, 60) and click; then above the new pen at (65, 60) and click;
  // then aim left and press Esc: that last direction is not counted.
  input().MouseMove(OnScreen({150, 60}));
  std::this_thread::sleep_for(300ms);
  input().Click(MouseButton::Left);
  std::this_thread::sleep_for(700ms);  // apart enough not to be a double-click
  input().MouseMove(OnScreen({65, 5}));
  std::this_thread::sleep_for(300ms);
  input().Click(MouseButton::Left);
  std::this_thread::sleep_for(700ms);
  input().MouseMove(OnScreen({5, 45}));
  std::this_thread::sleep_for(300ms);
  input().Key("Escape");

  EXPECT_TRUE(StoreHolds({"1=0 90 ", "Num=1", "AR=yes"}))
      << programFolder().ReadGestureIni().value_or("no file");
  EXPECT_THAT(probe().Rows("List1").rows, ElementsAre("0"));
  ASSERT_TRUE(PollUntil([&] { return probe().List().Find("Button2")->text == "Record"; }, 5s));
  // Move the pointer off the image so it hides nothing of the preview.
  input().MouseMove(OnScreen({180, 250}));
  std::this_thread::sleep_for(200ms);
  ExpectThePathOnScreen("aimed");
  EXPECT_TRUE(program().Running());
}

// The preview takes the mouse capture for the left button's release; after a double-click that
// replays, the release came in during the replay, so the capture must be gone by then.
TEST_F(RecordingTest, AfterAReplayByDoubleClickTheNextClickReachesItsControl) {
  ASSERT_TRUE(StartProgram(kStore + "Num=1\r\n1=0 0 \r\n"));
  WaitForWindow();
  // A real click on the row: List1 has the focus and the gesture is selected.
  input().MouseMove(InControl("List1", {10, 6}));
  input().Click(MouseButton::Left);
  ASSERT_TRUE(PollUntil([&] { return probe().Rows("List1").selection == 0; }, 5s, 50ms));
  std::this_thread::sleep_for(700ms);  // no double-click with the next clicks

  input().MouseMove(OnScreen({120, 150}));
  input().Click(MouseButton::Left, 2, 100);
  // The replay makes twelve sub-moves, 25 ms apart, and puts the cursor back.
  std::this_thread::sleep_for(1s);
  ASSERT_EQ(TextOf("SE"), "15");

  input().MouseMove(InControl("SE", {8, 10}));
  input().Click(MouseButton::Left);
  std::this_thread::sleep_for(300ms);
  input().Type("7");

  EXPECT_TRUE(PollUntil([&] { return TextOf("SE") != "15"; }, 5s, 100ms))
      << "the click on the scale field was lost; SE: " << TextOf("SE");
  EXPECT_TRUE(program().Running());
}

}  // namespace
}  // namespace ostrel::e2e
