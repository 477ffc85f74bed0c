// Figures of the trigger under Wine with real input, for scripts/bench: the time from the real
// release of the trigger to the launch of the bound command over 50 gestures drawn with xdotool,
// and the program's CPU time over a 10 s recognizer run beside 10 s of idling. Each figure is a
// line "figure <name> <value>" on the standard output; nothing is asserted beyond what a figure
// needs (the program started, the gestures launched). Needs the win32 build.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/harness/figures.h"
#include "e2e/harness/launch_marks.h"
#include "e2e/harness/launch_trace.h"
#include "e2e/harness/polling.h"
#include "e2e/harness/process_usage.h"
#include "e2e/harness/trigger_gestures.h"
#include "e2e/harness/wine_test.h"

namespace ostrel::e2e {
namespace {

using namespace std::chrono_literals;

class TriggerFigures : public WineTest {
 protected:
  // Clear of the click log's window (830, 60, 180 x 160) and of the taskbar.
  static constexpr Point kGestureStart{100, 500};

  std::filesystem::path folder_ = outputFolder() / "program";
};

TEST_F(TriggerFigures, ReleaseToLaunchOverFiftyGestures) {
  constexpr int kGestures = 50;
  const ProgramFolder programFolder(folder_, binaries(), std::nullopt);
  const LaunchMarks marks(binaries(), folder_);
  std::ofstream(programFolder.gestureIni(), std::ios::binary) << TriggerStore({{"0 ", marks.Add("mark.exe")}});
  Environment environment = session().environment();
  environment["WINEDEBUG"] = kLaunchTraceChannels;
  const std::filesystem::path trace = outputFolder() / "program-trace.log";
  ChildProcess program = ChildProcess::Start({{"wine", "Ostrel.exe"}, environment, folder_}, trace);
  ASSERT_TRUE(probe().WaitWindow(20s)) << "exit code " << program.ExitCode().value_or(-1);
  ASSERT_TRUE(TriggerShowsOn(probe(), 10s));
  // Its hook, installed after the program's, is called first: it stamps the real release.
  const ClickLog log = StartClickLog(session(), binaries().uiprobeExe.parent_path() / "clicklog.exe",
                                     outputFolder(), "clicks", {"--hook"});

  for (int gesture = 1; gesture <= kGestures; ++gesture) {
    DrawGesture(input(), kGestureStart, {25, 0});
    ASSERT_TRUE(PollUntil([&] { return marks.Launches("mark.exe") == gesture; }, 10s, 10ms))
        << "gesture " << gesture << " launched nothing";
    std::this_thread::sleep_for(100ms);
  }
  const std::vector<long long> delays = ReleaseToLaunch(log.Lines(), "mup", LaunchTicks(trace, "mark.exe"));
  ASSERT_EQ(delays.size(), static_cast<std::size_t>(kGestures)) << "launches found in the trace";
  PrintFigure("release_to_launch_median_ms", Median(delays));
  PrintFigure("release_to_launch_worst_ms", *std::max_element(delays.begin(), delays.end()));
  std::cout << "release to launch (ms): " << Joined(delays) << std::endl;
}

TEST_F(TriggerFigures, CpuOfATenSecondRunBesideTenSecondsIdle) {
  ASSERT_TRUE(StartProgram(TriggerStore({{"0 ", "C:\\none.exe"}})));
  ASSERT_TRUE(TriggerShowsOn(probe(), 10s));
  std::this_thread::sleep_for(2s);  // start-up's last work done
  const pid_t pid = program().pid();
  ASSERT_NE(CommandLineOf(pid).find("Ostrel.exe"), std::string::npos) << CommandLineOf(pid);
  std::cout << "measured process: " << pid << " " << CommandLineOf(pid) << std::endl;

  // No probe call inside the measured spans: answering one costs the program CPU time too.
  const auto cpuOver = [&](auto&& span) {
    const std::optional<ProcessUsage> before = ReadProcessUsage(pid);
    span();
    const std::optional<ProcessUsage> after = ReadProcessUsage(pid);
    return before && after ? after->cpuMilliseconds - before->cpuMilliseconds : -1;
  };
  const long long idle = cpuOver([] { std::this_thread::sleep_for(10s); });

  // The middle button held still: a run that polls for ten seconds and takes no step.
  input().MouseMove(kGestureStart);
  input().MouseDown(MouseButton::Middle);
  ASSERT_TRUE(PollUntil([&] { return CaptionOf(probe(), "Button1") == "Waiting..."; }, 5s, 50ms));
  const long long running = cpuOver([] { std::this_thread::sleep_for(10s); });
  input().MouseUp(MouseButton::Middle);
  EXPECT_TRUE(PollUntil([&] { return CaptionOf(probe(), "Button1") == "Start"; }, 5s, 50ms));

  PrintFigure("cpu_idle_10s_ms", idle);
  PrintFigure("cpu_run_10s_ms", running);
}

}  // namespace
}  // namespace ostrel::e2e
