// A flood of hook reports queued at once, in the live window: every report's handler pumps before
// it acts and so handles the next one inside itself. The nesting must stay bounded, however long
// the queue, and the flood must end with no run in progress and, after the next full-screen test,
// the trigger on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "kelvo/hook_protocol.h"
#include "platform/winapi_numbers.h"
#include "support/main_window_on_sim.h"
#include "trigger/hook_bridge.h"

namespace ostrel::trigger {
namespace {

using winapi::WmLButtonDown;
using winapi::WmMButtonDown;
using winapi::WmMButtonUp;

constexpr int kReports = 10'000;

class ReportFlood : public ::testing::Test, public ostrel::testing::MainWindowOnSim {};

TEST_F(ReportFlood, TenThousandQueuedReportsNestBoundedAndEndWithNoRun) {
  CreateWindowOver("[Main]\r\nMB=2\r\nUM=1\r\nNum=1\r\n1=0 \r\na0=C:\\Tools\\app.exe\r\n");
  desktop.Cursor().At(0, {500, 300});
  // Three clicks of the trigger, Shift down and up, a replay request and a press of a button that
  // is not the trigger, over and over.
  const std::vector<std::pair<std::uintptr_t, std::intptr_t>> cycle = {
      {WmMButtonDown, 0}, {WmMButtonUp, 0}, {WmMButtonDown, 0}, {WmMButtonUp, 0},
      {WmMButtonDown, 0}, {WmMButtonUp, 0},
      {kelvo::ShiftReport, 0x002A0001}, {kelvo::ShiftReport, static_cast<std::intptr_t>(0xC02A0001u)},
      {kelvo::ReplayMiddle, 0}, {WmLButtonDown, 0}};
  int depth = 0, deepest = 0, handled = 0;
  for (int report = 0; report < kReports; ++report) {
    desktop.At(desktop.Now(), [&, code = cycle[report % cycle.size()]] {
      deepest = std::max(deepest, ++depth);
      form.UserMessage(kelvo::WmHookEvent, code.first, code.second);
      --depth;
      ++handled;
    });
  }

  application.ProcessMessages();

  EXPECT_EQ(handled, kReports);
  EXPECT_LE(deepest, HookBridge::MaxNestedReports + 1) << "reports handled one inside another";
  EXPECT_TRUE(form.Context.flags.Idle);
  EXPECT_FALSE(form.Context.flags.TriggerReleased);
  EXPECT_EQ(form.Button1.Caption(), "Start");
  // A Shift press handled after the release that came behind it leaves the trigger suspended,
  // as a quick tap of Shift does while the program is busy; the next tick switches it on.
  form.Timer2.Tick();
  EXPECT_TRUE(form.UseMouse.Checked());
  EXPECT_FALSE(form.Context.flags.Suspended);
}

}  // namespace
}  // namespace ostrel::trigger
