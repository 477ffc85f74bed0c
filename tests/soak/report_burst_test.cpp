// A burst of 10,000 hook reports posted to the main window within one second, more than any hook
// library would post: presses and releases of the trigger, Shift pressed and released, replay
// requests and a button that is not the trigger. The program must come through it: the probe
// reads Button1 after the burst, and once every report is handled the window shows the stopped
// state with the trigger on. The times to answer and to settle are printed as figures.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "e2e/harness/figures.h"
#include "e2e/harness/polling.h"
#include "e2e/harness/probe_records.h"
#include "e2e/harness/trigger_gestures.h"
#include "e2e/harness/wine_test.h"
#include "kelvo/hook_protocol.h"
#include "platform/winapi_numbers.h"

namespace ostrel::e2e {
namespace {

using namespace std::chrono_literals;

// The click log's window, under the cursor, takes the replayed clicks.
constexpr Point kClickPoint{920, 140};

long long MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

class ReportBurst : public WineTest {};

TEST_F(ReportBurst, TenThousandReportsInOneSecondLeaveTheProgramAnsweringAndStopped) {
  ASSERT_TRUE(StartProgram(TriggerStore({{"0 ", "C:\\none.exe"}})));
  ASSERT_TRUE(TriggerShowsOn(probe(), 10s));
  const ClickLog log = StartClickLog(session(), binaries().uiprobeExe.parent_path() / "clicklog.exe",
                                     outputFolder(), "clicks");
  input().MouseMove(kClickPoint);
  std::this_thread::sleep_for(500ms);

  // Ten reports in turn: three presses and releases of the middle button, Shift down and up, a
  // replay of a middle click, and a left press, which is not the trigger's.
  const std::string press = std::to_string(winapi::WmMButtonDown);
  const std::string release = std::to_string(winapi::WmMButtonUp);
  const std::string shift = std::to_string(kelvo::ShiftReport) + ":";
  const std::string out =
      probe().Run({"post-reports", "10000", "1000", press, release, press, release, press, release, shift + "0",
                   shift + std::to_string(winapi::KfUp << 16), std::to_string(kelvo::ReplayMiddle),
                   std::to_string(winapi::WmLButtonDown)});
  const auto posted = std::chrono::steady_clock::now();
  const std::vector<std::vector<std::string>> records = SplitRecords(out);
  ASSERT_TRUE(!records.empty() && records[0].size() == 4 && records[0][0] == "reports") << out;

  const bool answered = PollUntil(
      [&] {
        try {
          CaptionOf(probe(), "Button1");
          return true;
        } catch (const std::runtime_error&) {
          return false;
        }
      },
      60s, 0ms);
  const long long answerMs = MillisecondsSince(posted);
  ASSERT_TRUE(answered) << "the probe could not read the window for a minute after the burst";
  const bool stopped = PollUntil(
      [&] {
        const WindowSnapshot window = probe().List();
        const auto button1 = window.Find("Button1");
        const auto useMouse = window.Find("UseMouse");
        return button1 && button1->text == "Start" && useMouse && useMouse->check == 1;
      },
      120s, 100ms);
  const long long settledMs = MillisecondsSince(posted);
  EXPECT_TRUE(stopped) << "Button1: " << CaptionOf(probe(), "Button1");
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(CaptionOf(probe(), "Button1"), "Start") << "a run was still going on";
  EXPECT_TRUE(program().Running());

  int replayed = 0;
  for (const std::string& event : log.Received())
    if (event == "mdown" || event == "mdbl") ++replayed;
  PrintFigure("burst_reports_posted", std::stoll(records[0][1]));
  PrintFigure("burst_post_ms", std::stoll(records[0][2]));
  PrintFigure("burst_reports_refused", std::stoll(records[0][3]));
  PrintFigure("burst_answer_ms", answerMs);
  PrintFigure("burst_settled_ms", settledMs);
  PrintFigure("burst_replayed_clicks", replayed);
}

}  // namespace
}  // namespace ostrel::e2e
