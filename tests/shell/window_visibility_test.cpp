// The window in the notification area: the tray data and its callback table, restore, hide,
// minimise, the first activation, the icon again after a restart of the desktop shell, and the
// two fades with the alphas they set at chosen tick counts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/winapi_numbers.h"
#include "shell_rig.h"
#include "support/program_version.h"

namespace ostrel::shell {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::kApplicationWindow;
using testing::kMainIcon;
using testing::kMainWindow;
using winapi::NifIcon;
using winapi::NifMessage;
using winapi::NifTip;
using winapi::NimAdd;
using winapi::ScClose;
using winapi::ScMaximize;
using winapi::ScMinimize;
using winapi::ScMove;
using winapi::ScRestore;
using winapi::SwHide;
using winapi::SwShow;
using winapi::WmLButtonDblClk;
using winapi::WmLButtonDown;
using winapi::WmLButtonUp;
using winapi::WmContextMenu;
using winapi::WmMouseMove;
using winapi::WmRButtonDown;
using winapi::WmRButtonUp;
using winapi::WmSysCommand;
using winapi::WmUser;

// Written as Trace gives a call, without the time; a test that compares ToString puts the time in
// front.
std::string Show(platform::WindowHandle window, int command) {
  return "ShowWindow(" + std::to_string(window) + ", " + std::to_string(command) + ")";
}
std::string Foreground(platform::WindowHandle window) {
  return "SetForegroundWindow(" + std::to_string(window) + ")";
}
constexpr std::uint32_t kTrayFlags = NifMessage | NifIcon | NifTip;
constexpr std::uint32_t kTrayCallback = WmUser + 2;
// The arguments after the first one, with the closing bracket, so a test puts "NotifyIcon(" and
// the action in front of it.
const std::string kTrayData = std::to_string(kMainWindow) + ", 1, " + std::to_string(kTrayFlags) + ", " +
                              std::to_string(kTrayCallback) + ", " + std::to_string(kMainIcon) + ", \"" +
                              ostrel::testing::kNameAndVersion + "\")";

// Tests begin from a started window whose start-up calls are forgotten, so a trace holds only what
// the tested action did. Those that need the start-up's calls or a store use rig.Start instead.
class Visibility : public ::testing::Test {
 protected:
  testing::ShellRig rig;
  TForm1& form = rig.form;

  // The version has to be set before the start, because FormCreate reads it once and the fades
  // depend on it: 5 fades, while 6 shows and hides at once.
  void Start(std::uint32_t majorVersion) {
    rig.desktop.facts.majorVersion = majorVersion;
    rig.Start();
    rig.Forget();
  }
  // The 1 is the icon's id from the tray data; the mouse message travels in the last parameter.
  void Tray(std::intptr_t mouseMessage) { form.UserMessage(WM_TRAYICON, 1, mouseMessage); }
  // The alphas set since the last Forget.
  std::vector<int> Alphas() const {
    std::vector<int> alphas;
    for (const auto& call : rig.desktop.CallsNamed("SetLayeredAlpha"))
      alphas.push_back(static_cast<int>(call.args[1].Number()));
    return alphas;
  }
  // Each pump of a fade moves the clock on to the next of the elapsed times given (then 1 ms).
  void ElapseAtPumps(std::vector<platform::sim::Milliseconds> elapsed) {
    // Elapsed times count from this call, not from the fade. The two agree as long as the clock
    // stands still until the fade starts.
    const platform::sim::Milliseconds start = rig.desktop.Now();
    // The desktop runs a copy of the callback: the count lives outside it.
    auto next = std::make_shared<std::size_t>(0);
    // With {500, 1000} the first pump moves the clock to start + 500, the second to start + 1000,
    // and each later one by 1 ms. That last part keeps time running, so a fade that outlasts the
    // list still ends.
    rig.desktop.facts.eachPump = [this, start, elapsed, next] {
      const platform::sim::Milliseconds target =
          *next < elapsed.size() ? start + elapsed[(*next)++] : rig.desktop.Now() + 1;
      // A target already passed must not reach Sleep: the negative difference would turn into a
      // huge unsigned wait.
      if (target > rig.desktop.Now()) rig.desktop.Sleep(static_cast<std::uint32_t>(target - rig.desktop.Now()));
    };
  }
};

TEST_F(Visibility, TheTrayDataIsFilledForTheMainWindowAndAddedOnce) {
  // The fixture's Start would forget the very call that is checked here.
  rig.Start();
  EXPECT_THAT(rig.desktop.CallsNamed("NotifyIcon").back().ToString(),
              "0 NotifyIcon(" + std::to_string(NimAdd) + ", " + kTrayData);
  const auto& data = form.Tray.Data();
  EXPECT_EQ(data.window, kMainWindow);
  EXPECT_EQ(data.id, 1u);
  EXPECT_EQ(data.flags, kTrayFlags);
  EXPECT_EQ(data.callbackMessage, kTrayCallback);
  EXPECT_EQ(data.icon, kMainIcon);
  EXPECT_EQ(data.tip, ostrel::testing::kNameAndVersion);
}

TEST_F(Visibility, ARestartedDesktopShellGetsTheSameIconAgain) {
  Start(6);
  // Windows broadcasts this registered message when the taskbar is created anew, at which point
  // earlier icons are gone. Registering a name again gives the same number, and the desktop does
  // not record it as a call, so the trace below holds the icon alone.
  const std::uint32_t taskbarCreated = rig.desktop.RegisterWindowMessage("TaskbarCreated");
  EXPECT_EQ(rig.application.UserMessage(taskbarCreated, 0, 0), toolkit::MessageOutcome::Handled);
  EXPECT_THAT(rig.Trace(), ElementsAre("NotifyIcon(" + std::to_string(NimAdd) + ", " + kTrayData));
}

struct TrayCase {
  const char* name;
  // Whether the desktop reports the main window as visible when the message arrives; a left press
  // depends on it, the menu does not.
  bool visibleBefore;
  std::intptr_t mouseMessage;
  std::vector<std::string> trace;  // with the cursor at (300, 200)
  bool menuOpened;
};
void PrintTo(const TrayCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const TrayCase kTrayCases[] = {
    {"LeftPressOnTheHiddenWindowShowsIt", false, WmLButtonDown,
     {Show(kMainWindow, SwShow), Show(kApplicationWindow, SwShow), Foreground(kMainWindow)}, false},
    {"LeftPressOnTheShownWindowDoesNothing", true, WmLButtonDown, {}, false},
    {"RightReleaseOpensTheMenuAtTheCursor", false, WmRButtonUp, {Foreground(kMainWindow)}, true},
    {"RightReleaseOnTheShownWindowToo", true, WmRButtonUp, {Foreground(kMainWindow)}, true},
    {"TheNewerIconsContextMenuOpensItToo", false, WmContextMenu, {Foreground(kMainWindow)}, true},
    {"ARightPressDoesNothing", false, WmRButtonDown, {}, false},
    {"AMoveDoesNothing", false, WmMouseMove, {}, false},
    {"ALeftReleaseDoesNothing", false, WmLButtonUp, {}, false},
    {"ALeftDoubleClickDoesNothing", false, WmLButtonDblClk, {}, false},
};
// clang-format on

class TrayCallback : public Visibility, public ::testing::WithParamInterface<TrayCase> {};

TEST_P(TrayCallback, DoesWhatTheMouseMessageCallsFor) {
  const TrayCase& c = GetParam();
  Start(6);
  // The menu opens where the cursor is, not at a position carried by the message.
  rig.desktop.Cursor().At(rig.desktop.Now(), {300, 200});
  if (c.visibleBefore) rig.desktop.facts.visibleWindows.insert(kMainWindow);
  Tray(c.mouseMessage);
  EXPECT_THAT(rig.Trace(), ElementsAreArray(c.trace));
  if (c.menuOpened) {
    // The menu itself is no desktop call, so the trace shows just the foreground call. Windows
    // needs that call: a popup menu of a background window would not close on a click elsewhere.
    EXPECT_THAT(form.PM.PopupRequests(), ElementsAre(platform::Point{300, 200}));
  } else {
    EXPECT_TRUE(form.PM.PopupRequests().empty());
  }
  EXPECT_TRUE(form.List1.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Table, TrayCallback, ::testing::ValuesIn(kTrayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The message is the one a second instance broadcasts before it ends. A hidden window gets the
// same three calls as from a left press on the icon; a visible one is only brought to the front,
// without a new show. The 5 is SwShow.
TEST_F(Visibility, ALaterStartShowsTheHiddenWindowAsTheIconDoesAndRaisesAShownOne) {
  Start(6);
  const std::uint32_t showWindow = rig.desktop.RegisterWindowMessage("Ostrel_SHOW_WINDOW");
  EXPECT_EQ(rig.application.UserMessage(showWindow, 0, 0), toolkit::MessageOutcome::Handled);
  EXPECT_THAT(rig.Trace(), ElementsAre(Show(kMainWindow, 5), Show(kApplicationWindow, 5), Foreground(kMainWindow)));
  rig.Forget();
  rig.desktop.facts.visibleWindows.insert(kMainWindow);
  rig.application.UserMessage(showWindow, 0, 0);
  EXPECT_THAT(rig.Trace(), ElementsAre(Foreground(kMainWindow)));
}

// Windows sends a double-click as press, release, double-click, release. Only the first may act,
// or the window would be shown twice.
TEST_F(Visibility, ADoubleClickOnTheHiddenWindowsIconShowsItOnce) {
  Start(6);
  for (std::intptr_t message : {WmLButtonDown, WmLButtonUp, WmLButtonDblClk, WmLButtonUp}) Tray(message);
  EXPECT_THAT(rig.Trace(),
              ElementsAre(Show(kMainWindow, SwShow), Show(kApplicationWindow, SwShow), Foreground(kMainWindow)));
}

TEST_F(Visibility, TheFirstActivationHidesTheWindowAndLaterShowsRaiseNoOther) {
  Start(6);
  EXPECT_FALSE(form.Context.flags.ActivatedOnce);
  form.UserActivated();  // the message loop has shown the window, which becomes the focused form
  EXPECT_TRUE(form.Context.flags.ActivatedOnce);
  EXPECT_THAT(rig.Trace(), ElementsAre(Show(kMainWindow, SwHide), Show(kApplicationWindow, SwHide)));
  rig.Forget();
  // The hide belongs to the first activation alone: restoring afterwards gives the three show
  // calls with no hide behind them.
  form.Restore1.UserClicked();
  EXPECT_THAT(rig.Trace(),
              ElementsAre(Show(kMainWindow, SwShow), Show(kApplicationWindow, SwShow), Foreground(kMainWindow)));
}

TEST_F(Visibility, MinimisingHidesThroughButton4AndOtherSystemCommandsGetTheDefault) {
  Start(6);
  EXPECT_EQ(form.UserMessage(WmSysCommand, ScMinimize, 0), toolkit::MessageOutcome::Handled);
  EXPECT_THAT(rig.Trace(), ElementsAre(Show(kMainWindow, SwHide), Show(kApplicationWindow, SwHide)));
  rig.Forget();
  // The low four bits are the system's own.
  EXPECT_EQ(form.UserMessage(WmSysCommand, ScMinimize + 2, 0), toolkit::MessageOutcome::Handled);
  EXPECT_THAT(rig.Trace(), ElementsAre(Show(kMainWindow, SwHide), Show(kApplicationWindow, SwHide)));
  rig.Forget();
  // RunDefault leaves these commands to the system. Reporting them as handled would stop the
  // window from moving or closing.
  for (std::uintptr_t command : {ScMaximize, ScClose, ScRestore, ScMove})
    EXPECT_EQ(form.UserMessage(WmSysCommand, command, 0), toolkit::MessageOutcome::RunDefault) << command;
  EXPECT_THAT(rig.Trace(), ElementsAre());
}

TEST_F(Visibility, OnOtherVersionsShowingAndHidingAreImmediateAndSetNoAlpha) {
  Start(6);
  Tray(WmLButtonDown);
  form.Button4.Click();
  form.Restore1.Click();
  EXPECT_TRUE(Alphas().empty());
  // The clock still stands at 0, so none of the three actions waited.
  EXPECT_EQ(rig.desktop.Now(), 0u);
}

TEST_F(Visibility, TheFadeInRisesFrom0To254ByElapsedTimeThenSets255) {
  Start(5);
  std::vector<platform::sim::Milliseconds> everyMillisecond;
  // One pump for each millisecond makes the fade test its clock at every elapsed time from 0 to
  // 999, so that no alpha is skipped.
  for (platform::sim::Milliseconds ms = 1; ms <= 1000; ++ms) everyMillisecond.push_back(ms);
  ElapseAtPumps(everyMillisecond);
  std::vector<bool> listEnabled;
  // Read halfway through the fade, which keeps List1 disabled until it ends.
  rig.desktop.At(500, [&] { listEnabled.push_back(form.List1.Enabled()); });

  Tray(WmLButtonDown);

  // Transparent before it shows, then the fade.
  std::vector<int> expected{0};
  // Whole-number division: 999 * 255 / 1000 is 254, so the rise never reaches 255 itself. The
  // closing step sets that once 1000 ms have passed.
  for (int elapsed = 0; elapsed < 1000; ++elapsed) expected.push_back(elapsed * 255 / 1000);
  expected.push_back(255);
  EXPECT_EQ(Alphas(), expected);
  // Index 0 holds the alpha set before the show, so index 1000 belongs to 999 ms.
  EXPECT_EQ(expected[1000], 254);
  EXPECT_THAT(listEnabled, ElementsAre(false));
  EXPECT_TRUE(form.List1.Enabled());
  const std::vector<std::string> trace = rig.Trace();
  const std::string transparent = "SetLayeredAlpha(" + std::to_string(kMainWindow) + ", 0)";
  // Alpha 0 must come before the first ShowWindow, or the window would flash at its old alpha. The
  // fifth entry is the fade's own first value, at 0 ms.
  EXPECT_THAT(std::vector<std::string>(trace.begin(), trace.begin() + 5),
              ElementsAre(transparent, Show(kMainWindow, SwShow), Show(kApplicationWindow, SwShow),
                          Foreground(kMainWindow), transparent));
}

TEST_F(Visibility, TheFadeOutFallsFrom255To1ThenSets0AndHides) {
  Start(5);
  ElapseAtPumps({1, 250, 500, 998, 999, 1000});
  form.UserMessage(WmSysCommand, ScMinimize, 0);
  // Each value is 255 - elapsed * 255 / 1000, with the division rounded down: 250 ms gives 255 -
  // 63 = 192, and 998 and 999 ms both give 255 - 254 = 1. The first 255 is set before any pump,
  // the second at 1 ms; the 0 comes from the closing step.
  EXPECT_THAT(Alphas(), ElementsAre(255, 255, 192, 128, 1, 1, 0));
  const std::vector<std::string> trace = rig.Trace();
  // The window is hidden only after alpha 0, otherwise the fade would not be seen.
  EXPECT_THAT(std::vector<std::string>(trace.end() - 2, trace.end()),
              ElementsAre(Show(kMainWindow, SwHide), Show(kApplicationWindow, SwHide)));
}

TEST_F(Visibility, RestoreOnAShownWindowFadesInAgainFromFullTransparency) {
  Start(5);
  rig.desktop.facts.visibleWindows.insert(kMainWindow);
  ElapseAtPumps({500, 1000});
  form.Restore1.UserClicked();
  // Unlike a left press on the icon, Restore1 does not stop at a visible window. The first 0
  // precedes the show, the second is the fade at 0 ms, and 500 ms gives 127.
  EXPECT_THAT(Alphas(), ElementsAre(0, 0, 127, 255));
}

TEST_F(Visibility, AFadeOutInsideAFadeInRunsToItsEndAndTheOuterFadeThenEndsAtOnce) {
  Start(5);
  // Elapsed times from the fade-in's start at each pump; the minimise arrives in its second pump
  // (at 200 ms), and the fade-out that it runs starts its clock there.
  ElapseAtPumps({100, 200, 500, 800, 1200, 1300});
  // The fade-out runs inside the fade-in's pump and takes its times from the same list: 500, 800
  // and 1200. The fade-in gets control back at 1200 ms, past its own end.
  rig.desktop.At(200, [this] { form.UserMessage(WmSysCommand, ScMinimize, 0); });
  Tray(WmLButtonDown);
  // 0 before the show; in: 0 at 0 ms and 25 at 100 ms; out: 255 at its start,
  // 255 - 300 * 255 / 1000 = 179 and 255 - 600 * 255 / 1000 = 102, then 0 after its 1000 ms; the
  // fade-in then ends at its next test and, the window being hidden now, leaves it at 0, so
  // that the next show does not flash at full alpha.
  EXPECT_THAT(Alphas(), ElementsAre(0, 0, 25, 255, 179, 102, 0, 0));
  EXPECT_TRUE(form.List1.Enabled());
  // The minimise's hide came after its fade-out, inside the fade-in.
  const auto shows = rig.desktop.CallsNamed("ShowWindow");
  // Two shows from the icon, then two hides from the minimise. The time in front of the third call
  // places the hide at the fade-out's end.
  ASSERT_EQ(shows.size(), 4u);
  EXPECT_EQ(shows[2].ToString(), "1200 " + Show(kMainWindow, SwHide));
}

TEST_F(Visibility, AFadeDuringARecordingLeavesList1DisabledAndTheDeleteKeyDeletesNothing) {
  rig.desktop.facts.majorVersion = 5;
  rig.Start("[Main]\r\nNum=2\r\n1=0 \r\n2=90 \r\n");
  rig.desktop.facts.eachPump = [this] { rig.desktop.Sleep(1); };
  // Everything below is scheduled before Button2 is clicked, because the click does not return
  // until the recording has ended.
  const platform::sim::Milliseconds t = rig.desktop.Now();
  rig.desktop.Cursor().At(t + 20, {552, 384});  // one step to the right of the screen's centre
  rig.desktop.At(t + 30, [this] { Tray(WmLButtonDown); });  // shown from the tray: it fades in
  bool list1EnabledAfterTheFade = true;
  // By now the fade, begun at 30 ms and 1000 ms long, is over, but the recording still runs. Key
  // 46 is Delete; in a list left enabled it could remove a stored gesture while a new one is being
  // recorded.
  rig.desktop.At(t + 1500, [&] {
    list1EnabledAfterTheFade = form.List1.Enabled();
    form.List1.UserSelected(0);
    form.List1.UserKeyUp(46);
  });
  // Escape ends the recording, which keeps the one step made.
  rig.desktop.At(t + 1600, [this] { form.UserKeyPress(27); });

  form.Button2.UserClicked();

  // The fade found List1 already disabled by the recording and has to leave it so; enabling it is
  // up to the recording's end.
  EXPECT_FALSE(list1EnabledAfterTheFade);
  EXPECT_TRUE(form.List1.Enabled());
  // Both old gestures keep their numbers, and the recorded one is added behind them as row 2,
  // stored under key 3.
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(rig.Stored("Num"), "3");
  EXPECT_EQ(rig.Stored("1"), "0");
  EXPECT_EQ(rig.Stored("2"), "90");
  EXPECT_EQ(rig.Stored("3"), "0");
}

}  // namespace
}  // namespace ostrel::shell
