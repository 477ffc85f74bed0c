// The default error handling: an exception escaping a handler of a user or system event ends that
// event, shows the error box and leaves the program running.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "platform/winapi_numbers.h"
#include "support/message_boxes.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/error.h"
#include "toolkit/form.h"
#include "toolkit/popup_menu.h"
#include "toolkit/timer.h"

namespace ostrel::toolkit {
namespace {

using ostrel::testing::MessageBoxes;
using winapi::MbIconError;
using winapi::MbOk;
using winapi::WmMButtonDown;
using winapi::WmUser;

// Makes handlers fail at each kind of event the toolkit dispatches and counts the message boxes
// the simulated desktop has recorded. The parameterised suite and the single tests share one
// fixture, whose SetUp gives the application its title and ties the form to it before a control is
// used. Calls that stand for the user or the system end an error in a box, while Click and
// SetChecked called from code pass it on to their caller. The last test leaves the application
// out, and then even a user click throws.
class Dispatch : public ::testing::Test {
 public:
  // Members are built from top to bottom and destroyed in reverse, so the desktop must stay above
  // the application and the form above the components that take it.
  platform::sim::SimDesktop desktop;
  // The desktop is passed twice because it also serves as the message pump.
  Application application{desktop, desktop};
  Form form;
  Button button{form};
  CheckBox checkBox{form};
  Timer timer{&form};
  PopupMenu menu{&form};
  MenuItem item{menu};

  void SetUp() override {
    application.SetTitle("Ostrel");
    application.CreateForm(form);
  }
};

struct Source {
  const char* name;
  // The function assigns the failing handler to one component of the fixture and raises the
  // matching event. These lambdas live outside the class, so the fixture's members have to be
  // public.
  std::function<void(Dispatch&, std::function<void()> failing)> wireAndRaise;
};
void PrintTo(const Source& s, std::ostream* out) { *out << s.name; }

class EverySource : public Dispatch, public ::testing::WithParamInterface<Source> {};

TEST_P(EverySource, ShowsTheErrorBoxAndGoesOn) {
  int after = 0;
  GetParam().wireAndRaise(*this, [&] {
    RaiseError("Unable to write to .\\Gesture.ini");
    ++after;  // the handler stops at the error
  });

  // The assertion stops the test here when no box was shown, since the next lines index the first
  // one.
  ASSERT_EQ(MessageBoxes(desktop).size(), 1u);
  EXPECT_EQ(MessageBoxes(desktop)[0].text, "Unable to write to .\\Gesture.ini");
  EXPECT_EQ(MessageBoxes(desktop)[0].caption, std::optional<std::string>("Ostrel"));
  EXPECT_EQ(MessageBoxes(desktop)[0].style, MbOk | MbIconError);
  EXPECT_EQ(MessageBoxes(desktop)[0].owner, 0u);      // the main form has no window here
  EXPECT_EQ(after, 0);

  // The program goes on: the next event is handled normally.
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  button.UserClicked();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(MessageBoxes(desktop).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, EverySource,
    ::testing::Values(
        Source{"ButtonClick",
               [](Dispatch& d, auto failing) {
                 d.button.OnClick = failing;
                 d.button.UserClicked();
               }},
        Source{"CheckBoxClickByTheUser",
               [](Dispatch& d, auto failing) {
                 d.checkBox.OnClick = failing;
                 d.checkBox.UserClicked();
                 EXPECT_TRUE(d.checkBox.Checked()) << "the tick stays, as with a refused write";
               }},
        Source{"TimerTick",
               [](Dispatch& d, auto failing) {
                 d.timer.OnTimer = failing;
                 d.timer.Tick();
               }},
        Source{"MenuItem",
               [](Dispatch& d, auto failing) {
                 d.item.OnClick = failing;
                 d.item.UserClicked();
               }},
        Source{"WindowMessage",
               [](Dispatch& d, auto failing) {
                 d.form.Messages().Set(WmUser + 0x79, [failing](std::uintptr_t, std::intptr_t) {
                   failing();
                 });
                 // A failed message still counts as handled, so the default handling is not asked
                 // for.
                 EXPECT_EQ(d.form.UserMessage(WmUser + 0x79, WmMButtonDown, 0), MessageOutcome::Handled);
               }},
        Source{"KeyPress",
               [](Dispatch& d, auto failing) {
                 d.button.OnKeyPress = [failing](char&) { failing(); };
                 EXPECT_EQ(d.button.UserKeyPress('a'), '\0') << "a failed key is not typed";
               }},
        Source{"FormCreate",
               [](Dispatch& d, auto failing) {
                 // The handler has to be set before CreateForm, because that call runs it. The
                 // form is local, so only the recorded box outlives this lambda.
                 Form second;
                 second.OnCreate = failing;
                 d.application.CreateForm(second);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dispatch, ANestedClickFromCodeFailsTheWholeUserEventOnce) {
  // Click() from code is a plain call: the error unwinds the outer handler too, and only the
  // outermost event shows it.
  Button inner(form);
  std::vector<std::string> log;
  inner.OnClick = [&] { RaiseError("'x' is not a valid integer value"); };
  button.OnClick = [&] {
    log.push_back("outer begins");
    inner.Click();
    log.push_back("outer ends");
  };
  button.UserClicked();
  EXPECT_EQ(log, (std::vector<std::string>{"outer begins"}));
  ASSERT_EQ(MessageBoxes(desktop).size(), 1u);
  EXPECT_EQ(MessageBoxes(desktop)[0].text, "'x' is not a valid integer value");
}

TEST_F(Dispatch, SettersFromCodeLetTheErrorReachTheCaller) {
  checkBox.OnClick = [] { RaiseError("Failed to set data for 'Ostrel'"); };
  // No event surrounds this setter, so nothing on the way out catches the error or shows a box.
  EXPECT_THROW(checkBox.SetChecked(true), Error);
  EXPECT_TRUE(MessageBoxes(desktop).empty());
}

TEST_F(Dispatch, AnErrorInsideAPumpedLoopEndsOnlyThatEvent) {
  // A polling loop pumps; a handler that runs inside the pump fails; the loop goes on.
  Button failing(form);
  failing.OnClick = [] { RaiseError("inner failure"); };
  int polls = 0;
  button.OnClick = [&] {
    for (polls = 0; polls < 3; ++polls) {
      // Pass 0 pumps nothing, pass 1 queues a click that is due at once and fails inside the same
      // pump call, and pass 2 runs as usual. If the error unwound the loop, polls would stay at 1.
      if (polls == 1) desktop.At(desktop.Now(), [&] { failing.UserClicked(); });
      application.ProcessMessages();
    }
  };
  button.UserClicked();
  EXPECT_EQ(polls, 3);
  ASSERT_EQ(MessageBoxes(desktop).size(), 1u);
  EXPECT_EQ(MessageBoxes(desktop)[0].text, "inner failure");
}

TEST_F(Dispatch, TheProcessEndPassesThrough) {
  // The simulated desktop ends the process by throwing; no error box may swallow that.
  button.OnClick = [] { throw platform::ProcessExit{0}; };
  // A dispatcher that caught every exception type would fail here.
  EXPECT_THROW(button.UserClicked(), platform::ProcessExit);
  EXPECT_TRUE(MessageBoxes(desktop).empty());
}

TEST(DispatchWithoutApplication, ErrorsReachTheCaller) {
  Button button;
  button.OnClick = [] { RaiseError("no application"); };
  EXPECT_THROW(button.UserClicked(), Error);
}

}  // namespace
}  // namespace ostrel::toolkit
