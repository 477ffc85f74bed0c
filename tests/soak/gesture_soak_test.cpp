// A thousand gestures drawn with real input under Wine, alternating between two bound gestures,
// each followed by a plain middle click on the click log's window: every gesture launches its own
// command exactly once, every click reaches the window exactly once, the program's private memory
// after the run is within 256 KiB of what it was after the first 100 gestures, and Gesture.ini is
// byte for byte as it was. The figures (memory, duration) are printed as "figure <name> <value>".
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "e2e/harness/figures.h"
#include "e2e/harness/launch_marks.h"
#include "e2e/harness/polling.h"
#include "e2e/harness/process_usage.h"
#include "e2e/harness/trigger_gestures.h"
#include "e2e/harness/wine_test.h"

namespace ostrel::e2e {
namespace {

using namespace std::chrono_literals;

constexpr int kGestures = 1000;
constexpr int kSettled = 100;  // the memory after these is the reference
constexpr long long kMemoryGrowthLimitKiB = 256;
// Gesture A, rightward, and gesture B, downward, drawn clear of each other and of the click
// log's window (830, 60, 180 x 160), in whose middle the clicks go.
constexpr Point kRightwardStart{100, 450};
constexpr Point kDownwardStart{400, 250};
constexpr Point kClickPoint{920, 140};

struct ClickCount {
  int presses = 0;  // a press, or the press of a double-click
  int releases = 0;
};

ClickCount Clicks(const ClickLog& log) {
  ClickCount count;
  for (const std::string& event : log.Received()) {
    if (event == "mdown" || event == "mdbl") ++count.presses;
    if (event == "mup") ++count.releases;
  }
  return count;
}

class GestureSoak : public WineTest {};

TEST_F(GestureSoak, AThousandGesturesAndAThousandClicksLoseNothing) {
  const LaunchMarks marks(binaries(), outputFolder() / "program");
  ASSERT_TRUE(StartProgram(TriggerStore({{"0 ", marks.Bound("markA.exe")}, {"270 ", marks.Bound("markB.exe")}})));
  marks.Add("markA.exe");
  marks.Add("markB.exe");
  ASSERT_TRUE(TriggerShowsOn(probe(), 10s));
  const ClickLog log = StartClickLog(session(), binaries().uiprobeExe.parent_path() / "clicklog.exe",
                                     outputFolder(), "clicks");
  ASSERT_NE(CommandLineOf(program().pid()).find("Ostrel.exe"), std::string::npos);
  std::this_thread::sleep_for(1s);
  const std::optional<std::string> storeBefore = programFolder().ReadGestureIni();
  ASSERT_TRUE(storeBefore);

  const auto allArrived = [&](int gestures) {
    return PollUntil(
        [&] {
          const ClickCount clicks = Clicks(log);
          return marks.AllLaunches() >= gestures && clicks.presses >= gestures && clicks.releases >= gestures;
        },
        60s, 100ms);
  };
  const auto start = std::chrono::steady_clock::now();
  std::optional<ProcessUsage> settled;
  for (int gesture = 1; gesture <= kGestures; ++gesture) {
    if (gesture % 2 == 1)
      DrawGesture(input(), kRightwardStart, {25, 0});
    else
      DrawGesture(input(), kDownwardStart, {0, 25});
    std::this_thread::sleep_for(40ms);
    input().MouseMove(kClickPoint);
    input().Click(MouseButton::Middle);
    std::this_thread::sleep_for(40ms);
    if (gesture == kSettled) {
      ASSERT_TRUE(allArrived(kSettled)) << "after " << kSettled << ": " << marks.AllLaunches() << " launches, "
                                        << Clicks(log).presses << " clicks";
      std::this_thread::sleep_for(1s);
      settled = ReadProcessUsage(program().pid());
      ASSERT_TRUE(settled);
    }
  }
  EXPECT_TRUE(allArrived(kGestures));
  const auto duration = std::chrono::steady_clock::now() - start;
  std::this_thread::sleep_for(2s);  // a late second launch or click would show by now
  const std::optional<ProcessUsage> after = ReadProcessUsage(program().pid());
  ASSERT_TRUE(after) << "the program ended";

  EXPECT_EQ(marks.Launches("markA.exe"), kGestures / 2);
  EXPECT_EQ(marks.Launches("markB.exe"), kGestures / 2);
  const ClickCount clicks = Clicks(log);
  EXPECT_EQ(clicks.presses, kGestures);
  EXPECT_EQ(clicks.releases, kGestures);
  EXPECT_LE(std::llabs(after->privateKiB - settled->privateKiB), kMemoryGrowthLimitKiB)
      << "private memory after " << kSettled << " gestures " << settled->privateKiB << " KiB, after "
      << kGestures << " " << after->privateKiB << " KiB";
  EXPECT_EQ(programFolder().ReadGestureIni(), storeBefore);

  PrintFigure("soak_private_after_100_kib", settled->privateKiB);
  PrintFigure("soak_private_after_1000_kib", after->privateKiB);
  PrintFigure("soak_resident_after_1000_kib", after->residentKiB);
  PrintFigure("soak_launches", marks.AllLaunches());
  PrintFigure("soak_clicks", clicks.presses);
  PrintFigure("soak_seconds", std::chrono::duration_cast<std::chrono::seconds>(duration).count());
}

}  // namespace
}  // namespace ostrel::e2e
