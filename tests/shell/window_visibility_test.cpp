// The window in the notification area: the tray data and its callback table, restore, hide,
// minimise, the first activation, the icon again after a restart of the desktop shell, and the
// two fades with the alphas they set at chosen tick counts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell_rig.h"

namespace ostrel::shell {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::kApplicationWindow;
using testing::kMainIcon;
using testing::kMainWindow;

std::string Show(platform::WindowHandle window, int command) {
  return "ShowWindow(" + std::to_string(window) + ", " + std::to_string(command) + ")";
}
std::string Foreground(platform::WindowHandle window) {
  return "SetForegroundWindow(" + std::to_string(window) + ")";
}
const std::string kTrayData =
    std::to_string(kMainWindow) + ", 1, 7, 1026, " + std::to_string(kMainIcon) + ", \"Ostrel v1.45\")";

class Visibility : public ::testing::Test {
 protected:
  testing::ShellRig rig;
  TForm1& form = rig.form;

  void Start(std::uint32_t majorVersion) {
    rig.desktop.facts.majorVersion = majorVersion;
    rig.Start();
    rig.Forget();
  }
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
    const platform::sim::Milliseconds start = rig.desktop.Now();
    // The desktop runs a copy of the callback: the count lives outside it.
    auto next = std::make_shared<std::size_t>(0);
    rig.desktop.facts.eachPump = [this, start, elapsed, next] {
      const platform::sim::Milliseconds target =
          *next < elapsed.size() ? start + elapsed[(*next)++] : rig.desktop.Now() + 1;
      if (target > rig.desktop.Now()) rig.desktop.Sleep(static_cast<std::uint32_t>(target - rig.desktop.Now()));
    };
  }
};

TEST_F(Visibility, TheTrayDataIsFilledForTheMainWindowAndAddedOnce) {
  rig.Start();
  EXPECT_THAT(rig.desktop.CallsNamed("NotifyIcon").back().ToString(), "0 NotifyIcon(0, " + kTrayData);
  const auto& data = form.Tray.Data();
  EXPECT_EQ(data.window, kMainWindow);
  EXPECT_EQ(data.id, 1u);
  EXPECT_EQ(data.flags, 7u);
  EXPECT_EQ(data.callbackMessage, 0x0402u);
  EXPECT_EQ(data.icon, kMainIcon);
  EXPECT_EQ(data.tip, "Ostrel v1.45");
}

TEST_F(Visibility, ARestartedDesktopShellGetsTheSameIconAgain) {
  Start(6);
  const std::uint32_t taskbarCreated = rig.desktop.RegisterWindowMessage("TaskbarCreated");
  EXPECT_EQ(rig.application.UserMessage(taskbarCreated, 0, 0), toolkit::MessageOutcome::Handled);
  EXPECT_THAT(rig.Trace(), ElementsAre("NotifyIcon(0, " + kTrayData));
}

struct TrayCase {
  const char* name;
  bool visibleBefore;
  std::intptr_t mouseMessage;
  std::vector<std::string> trace;  // with the cursor at (300, 200)
  bool menuOpened;
};
void PrintTo(const TrayCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const TrayCase kTrayCases[] = {
    {"LeftPressOnTheHiddenWindowShowsIt", false, 0x0201,
     {Show(kMainWindow, 5), Show(kApplicationWindow, 5), Foreground(kMainWindow)}, false},
    {"LeftPressOnTheShownWindowDoesNothing", true, 0x0201, {}, false},
    {"RightReleaseOpensTheMenuAtTheCursor", false, 0x0205, {Foreground(kMainWindow)}, true},
    {"RightReleaseOnTheShownWindowToo", true, 0x0205, {Foreground(kMainWindow)}, true},
    {"TheNewerIconsContextMenuOpensItToo", false, 0x007B, {Foreground(kMainWindow)}, true},
    {"ARightPressDoesNothing", false, 0x0204, {}, false},
    {"AMoveDoesNothing", false, 0x0200, {}, false},
    {"ALeftReleaseDoesNothing", false, 0x0202, {}, false},
    {"ALeftDoubleClickDoesNothing", false, 0x0203, {}, false},
};
// clang-format on

class TrayCallback : public Visibility, public ::testing::WithParamInterface<TrayCase> {};

TEST_P(TrayCallback, DoesWhatTheMouseMessageCallsFor) {
  const TrayCase& c = GetParam();
  Start(6);
  rig.desktop.Cursor().At(rig.desktop.Now(), {300, 200});
  if (c.visibleBefore) rig.desktop.facts.visibleWindows.insert(kMainWindow);
  Tray(c.mouseMessage);
  EXPECT_THAT(rig.Trace(), ElementsAreArray(c.trace));
  if (c.menuOpened) {
    EXPECT_THAT(form.PM.PopupRequests(), ElementsAre(platform::Point{300, 200}));
  } else {
    EXPECT_TRUE(form.PM.PopupRequests().empty());
  }
  EXPECT_TRUE(form.List1.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Table, TrayCallback, ::testing::ValuesIn(kTrayCases),
                         [](const auto& info) { return std::string(info.param.name); });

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

TEST_F(Visibility, ADoubleClickOnTheHiddenWindowsIconShowsItOnce) {
  Start(6);
  for (std::intptr_t message : {0x0201, 0x0202, 0x0203, 0x0202}) Tray(message);
  EXPECT_THAT(rig.Trace(), ElementsAre(Show(kMainWindow, 5), Show(kApplicationWindow, 5), Foreground(kMainWindow)));
}

TEST_F(Visibility, TheFirstActivationHidesTheWindowAndLaterShowsRaiseNoOther) {
  Start(6);
  EXPECT_FALSE(form.Context.flags.ActivatedOnce);
  form.UserActivated();  // the message loop has shown the window, which becomes the focused form
  EXPECT_TRUE(form.Context.flags.ActivatedOnce);
  EXPECT_THAT(rig.Trace(), ElementsAre(Show(kMainWindow, 0), Show(kApplicationWindow, 0)));
  rig.Forget();
  form.Restore1.UserClicked();
  EXPECT_THAT(rig.Trace(), ElementsAre(Show(kMainWindow, 5), Show(kApplicationWindow, 5), Foreground(kMainWindow)));
}

TEST_F(Visibility, MinimisingHidesThroughButton4AndOtherSystemCommandsGetTheDefault) {
  Start(6);
  EXPECT_EQ(form.UserMessage(0x0112, 0xF020, 0), toolkit::MessageOutcome::Handled);
  EXPECT_THAT(rig.Trace(), ElementsAre(Show(kMainWindow, 0), Show(kApplicationWindow, 0)));
  rig.Forget();
  // The low four bits are the system's own.
  EXPECT_EQ(form.UserMessage(0x0112, 0xF022, 0), toolkit::MessageOutcome::Handled);
  EXPECT_THAT(rig.Trace(), ElementsAre(Show(kMainWindow, 0), Show(kApplicationWindow, 0)));
  rig.Forget();
  for (std::uintptr_t command : {0xF030u, 0xF060u, 0xF120u, 0xF010u})
    EXPECT_EQ(form.UserMessage(0x0112, command, 0), toolkit::MessageOutcome::RunDefault) << command;
  EXPECT_THAT(rig.Trace(), ElementsAre());
}

TEST_F(Visibility, OnOtherVersionsShowingAndHidingAreImmediateAndSetNoAlpha) {
  Start(6);
  Tray(0x0201);
  form.Button4.Click();
  form.Restore1.Click();
  EXPECT_TRUE(Alphas().empty());
  EXPECT_EQ(rig.desktop.Now(), 0u);
}

TEST_F(Visibility, TheFadeInRisesFrom0To254ByElapsedTimeThenSets255) {
  Start(5);
  std::vector<platform::sim::Milliseconds> everyMillisecond;
  for (platform::sim::Milliseconds ms = 1; ms <= 1000; ++ms) everyMillisecond.push_back(ms);
  ElapseAtPumps(everyMillisecond);
  std::vector<bool> listEnabled;
  rig.desktop.At(500, [&] { listEnabled.push_back(form.List1.Enabled()); });

  Tray(0x0201);

  // Transparent before it shows, then the fade.
  std::vector<int> expected{0};
  for (int elapsed = 0; elapsed < 1000; ++elapsed) expected.push_back(elapsed * 255 / 1000);
  expected.push_back(255);
  EXPECT_EQ(Alphas(), expected);
  EXPECT_EQ(expected[1000], 254);
  EXPECT_THAT(listEnabled, ElementsAre(false));
  EXPECT_TRUE(form.List1.Enabled());
  const std::vector<std::string> trace = rig.Trace();
  const std::string transparent = "SetLayeredAlpha(" + std::to_string(kMainWindow) + ", 0)";
  EXPECT_THAT(std::vector<std::string>(trace.begin(), trace.begin() + 5),
              ElementsAre(transparent, Show(kMainWindow, 5), Show(kApplicationWindow, 5),
                          Foreground(kMainWindow), transparent));
}

TEST_F(Visibility, TheFadeOutFallsFrom255To1ThenSets0AndHides) {
  Start(5);
  ElapseAtPumps({1, 250, 500, 998, 999, 1000});
  form.UserMessage(0x0112, 0xF020, 0);
  EXPECT_THAT(Alphas(), ElementsAre(255, 255, 192, 128, 1, 1, 0));
  const std::vector<std::string> trace = rig.Trace();
  EXPECT_THAT(std::vector<std::string>(trace.end() - 2, trace.end()),
              ElementsAre(Show(kMainWindow, 0), Show(kApplicationWindow, 0)));
}

TEST_F(Visibility, RestoreOnAShownWindowFadesInAgainFromFullTransparency) {
  Start(5);
  rig.desktop.facts.visibleWindows.insert(kMainWindow);
  ElapseAtPumps({500, 1000});
  form.Restore1.UserClicked();
  EXPECT_THAT(Alphas(), ElementsAre(0, 0, 127, 255));
}

TEST_F(Visibility, AFadeOutInsideAFadeInRunsToItsEndAndTheOuterFadeThenEndsAtOnce) {
  Start(5);
  // Elapsed times from the fade-in's start at each pump; the minimise arrives in its second pump
  // (at 200 ms), and the fade-out that it runs starts its clock there.
  ElapseAtPumps({100, 200, 500, 800, 1200, 1300});
  rig.desktop.At(200, [this] { form.UserMessage(0x0112, 0xF020, 0); });
  Tray(0x0201);
  // 0 before the show; in: 0 at 0 ms and 25 at 100 ms; out: 255 at its start,
  // 255 - 300 * 255 / 1000 = 179 and 255 - 600 * 255 / 1000 = 102, then 0 after its 1000 ms; the
  // fade-in then ends at its next test and, the window being hidden now, leaves it at 0, so
  // that the next show does not flash at full alpha.
  EXPECT_THAT(Alphas(), ElementsAre(0, 0, 25, 255, 179, 102, 0, 0));
  EXPECT_TRUE(form.List1.Enabled());
  // The minimise's hide came after its fade-out, inside the fade-in.
  const auto shows = rig.desktop.CallsNamed("ShowWindow");
  ASSERT_EQ(shows.size(), 4u);
  EXPECT_EQ(shows[2].ToString(), "1200 " + Show(kMainWindow, 0));
}

}  // namespace
}  // namespace ostrel::shell
