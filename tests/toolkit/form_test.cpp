// The form without a native window: size and resize, first show, close query, key preview,
// message handlers; and the components that hang off it (menus, dialog, timer).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "platform/winapi_numbers.h"
#include "support/null_peer_factory.h"
#include "toolkit/application.h"
#include "toolkit/error.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/list_box.h"
#include "toolkit/open_dialog.h"
#include "toolkit/popup_menu.h"
#include "toolkit/timer.h"

namespace ostrel::toolkit {
namespace {

using winapi::OfnEnableSizing;
using winapi::OfnFileMustExist;
using winapi::OfnHideReadOnly;
using winapi::OfnPathMustExist;
using winapi::ScClose;
using winapi::ScMinimize;
using winapi::WmLButtonDown;
using winapi::WmSysCommand;
using winapi::WmUser;


// Drives a form through setters and through the calls a native window would make, then compares
// what its handlers saw. The fixture's handlers append to one log, so the tests check the order of
// events as well as their number. SetUp fixes the minimum and the frame before CreateForm, which
// runs OnCreate and so puts the first entry in the log; the sizing tests clear it before they
// start. The later tests need no fixture and build their own menus, owned dialog, file dialog,
// timer and pump.
class MainForm : public ::testing::Test {
 protected:
  platform::sim::SimDesktop desktop;
  Application application{desktop, desktop};
  Form form;
  std::vector<std::string> log;

  void SetUp() override {
    // The handlers are assigned before CreateForm, otherwise the create entry would be missed.
    form.OnCreate = [&] { log.push_back("create"); };
    form.OnResize = [&] {
      log.push_back("resize " + std::to_string(form.ClientWidth()) + "x" +
                    std::to_string(form.ClientHeight()));
    };
    form.OnActivate = [&] { log.push_back("activate"); };
    form.SetMinSize(596, 404);
    // The frame is the outer size less the client size: the minimum of 596 x 404 leaves a client
    // area of 596 - 8 = 588 by 404 - 27 = 377.
    form.SetFrameSize(8, 27);
    application.CreateForm(form);
  }
};

TEST_F(MainForm, RunShowsItOnceWithASizeReportThenActivation) {
  application.Run();
  // A second Run and a Show of the visible form add nothing to the log.
  application.Run();
  form.Show();
  EXPECT_EQ(log, (std::vector<std::string>{"create", "resize 588x377", "activate"}));
  EXPECT_TRUE(form.Visible());
}

TEST_F(MainForm, SizesKeepToTheMinimumAndResizeOnlyWhenTheClientChanges) {
  log.clear();
  // The client becomes 700 - 8 = 692 by 500 - 27 = 473. The move keeps that size and stays silent,
  // and 100 x 100 is raised to the minimum.
  form.SetBounds(10, 20, 700, 500);
  form.SetBounds(30, 40, 700, 500);  // a move
  form.SetBounds(30, 40, 100, 100);  // below the minimum
  EXPECT_EQ(log, (std::vector<std::string>{"resize 692x473", "resize 588x377"}));
  // The rectangle holds edges, not sizes: 30 + 596 = 626 and 40 + 404 = 444.
  EXPECT_EQ(form.BoundsRect(), (Rect{30, 40, 626, 444}));
}

TEST_F(MainForm, ThePeersSizeReportIsTheClientSize) {
  log.clear();
  // The outer size is again 596 x 404, for which the frame would give a client height of 377. The
  // reported 370 must win.
  form.UserResized({100, 100, 696, 504}, 588, 370);
  form.UserResized({120, 100, 716, 504}, 588, 370);  // moved only
  EXPECT_EQ(log, (std::vector<std::string>{"resize 588x370"}));
  EXPECT_EQ(form.Left(), 120);
}

TEST_F(MainForm, CloseRunsTheQueryWhichMayRefuse) {
  bool allow = false;
  int queries = 0;
  // The handler answers through the reference, and both the user's request and Close from code go
  // through it, which makes two queries.
  form.OnCloseQuery = [&](bool& canClose) {
    ++queries;
    canClose = allow;
  };
  application.Run();
  EXPECT_FALSE(form.UserCloseRequested());
  EXPECT_TRUE(form.Visible());
  EXPECT_FALSE(application.Terminated());
  allow = true;
  EXPECT_TRUE(form.Close());
  EXPECT_EQ(queries, 2);
  EXPECT_FALSE(form.Visible());
  EXPECT_TRUE(application.Terminated()) << "closing the main form ends the program's loop";
}

TEST_F(MainForm, MessageHandlersMayAskForTheDefaultHandlingEachForItself) {
  std::vector<std::uintptr_t> seen;
  // The request for default handling belongs to one message at a time. The minimise command sends
  // a close command from inside, which asks for the default and gets RunDefault; the outer one
  // never asks and must still end as Handled. One flag left set by the inner call would break
  // this.
  form.Messages().Set(WmSysCommand, [&](std::uintptr_t command, std::intptr_t) {
    seen.push_back(command);
    if (command == ScMinimize) {
      // A nested message that asks for the default must not leak into this one.
      EXPECT_EQ(form.UserMessage(WmSysCommand, ScClose, 0), MessageOutcome::RunDefault);
      return;  // minimise: handled here
    }
    form.Messages().RequestDefaultHandling();
  });
  EXPECT_EQ(form.UserMessage(WmSysCommand, ScMinimize, 0), MessageOutcome::Handled);
  // Nothing is registered for this number, which is a different outcome from a handler that asks
  // for the default.
  EXPECT_EQ(form.UserMessage(WmUser + 2, 1, WmLButtonDown), MessageOutcome::NotHandled);
  EXPECT_EQ(seen, (std::vector<std::uintptr_t>{ScMinimize, ScClose}));
}

TEST_F(MainForm, AContextRequestOpensTheAssignedMenuUnlessTheHandlerTookIt) {
  ListBox list(form);
  PopupMenu menu(&form);
  list.SetPopupMenu(&menu);
  bool handle = false;
  std::vector<std::optional<Point>> asked;
  list.OnContextPopup = [&](std::optional<Point> at, bool& handled) {
    asked.push_back(at);
    handled = handle;
  };
  // The first point is what the handler receives, empty for the keyboard, and the second is where
  // the menu opens.
  EXPECT_TRUE(list.UserContextPopup(Point{5, 20}, {305, 220}));
  EXPECT_TRUE(list.UserContextPopup(std::nullopt, {300, 213}));  // from the keyboard
  handle = true;
  // The request counts as taken although no menu opens, so only the first two points reach the
  // menu.
  EXPECT_TRUE(list.UserContextPopup(Point{6, 21}, {306, 221}));
  EXPECT_EQ(asked, (std::vector<std::optional<Point>>{Point{5, 20}, std::nullopt, Point{6, 21}}));
  EXPECT_EQ(menu.PopupRequests(), (std::vector<Point>{{305, 220}, {300, 213}}));

  list.SetPopupMenu(nullptr);
  handle = false;
  // With no menu and a handler that declines, the request is left untaken.
  EXPECT_FALSE(list.UserContextPopup(Point{1, 1}, {2, 2}));
}

TEST(PopupMenu, ItemsKeepTheirOrderAndOneDefault) {
  PopupMenu menu;
  MenuItem restore(menu), exit(menu);
  restore.SetDefault(true);
  // Making one item the default clears the mark on the other.
  exit.SetDefault(true);
  EXPECT_FALSE(restore.Default());
  EXPECT_EQ(menu.IndexOf(exit), 1);
  int clicks = 0;
  exit.OnClick = [&] { ++clicks; };
  exit.Click();
  exit.UserClicked();
  EXPECT_EQ(clicks, 2);
  menu.Popup(1012, 757);
  EXPECT_EQ(menu.PopupRequests(), (std::vector<Point>{{1012, 757}}));
}

TEST(PopupMenu, ASeparatorLineIsAnItemThatCannotBeChosen) {
  PopupMenu menu;
  MenuItem restore(menu), line(menu), exit(menu);
  // The caption alone makes the item a separator. It still takes a place, so the item after it has
  // index 2.
  line.SetCaption(std::string(MenuItem::SeparatorCaption));
  int clicks = 0;
  line.OnClick = [&] { ++clicks; };
  line.UserClicked();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(line.IsSeparator());
  EXPECT_FALSE(exit.IsSeparator());
  EXPECT_EQ(menu.IndexOf(exit), 2);
}

// Counts the forms it is asked to make windows for.
class FormCountingFactory final : public ostrel::testing::NullPeerFactory {
 public:
  using NullPeerFactory::CreatePeer;
  // A null peer is a valid answer and leaves the form without a window, yet the request is still
  // recorded.
  std::unique_ptr<FormPeer> CreatePeer(Form& form) override {
    forms.push_back(&form);
    return nullptr;
  }
  std::vector<const Form*> forms;
};

TEST(OwnedForm, ShownItTakesItsOwnersApplicationAndFactoryAndClosingOnlyHidesIt) {
  platform::sim::SimDesktop desktop;
  FormCountingFactory factory;
  Application application{desktop, desktop, &factory};
  Form main;
  Form dialog;
  dialog.SetOwnerForm(&main);
  dialog.SetBorderStyle(BorderStyle::Dialog);
  application.CreateForm(main);
  EXPECT_EQ(factory.forms, (std::vector<const Form*>{&main}));
  // Setting the owner alone does not connect the dialog; it picks up the application when first
  // shown.
  EXPECT_EQ(dialog.GetApplication(), nullptr);

  dialog.Show();
  EXPECT_EQ(factory.forms, (std::vector<const Form*>{&main, &dialog}));
  EXPECT_EQ(dialog.GetApplication(), &application);
  EXPECT_EQ(application.MainForm(), &main);
  EXPECT_TRUE(dialog.Visible());
  // An exception from its handlers ends in the application's error box.
  dialog.OnKeyPress = [](char&) { throw Error("refused"); };
  dialog.UserKeyPress('x');
  ASSERT_EQ(desktop.CallsNamed("MessageBox").size(), 1u);

  EXPECT_TRUE(dialog.Close());
  EXPECT_FALSE(dialog.Visible());
  // The dialog is not the main form, so closing it must not end the program.
  EXPECT_FALSE(application.Terminated());
  dialog.Show();
  EXPECT_EQ(factory.forms.size(), 2u) << "one window for the dialog's whole life";
}

TEST(OpenDialog, AsksTheShellAndKeepsTheNameOnCancel) {
  platform::sim::SimDesktop desktop;
  OpenDialog dialog(desktop, nullptr);
  dialog.SetInitialDir(".");
  dialog.SetFilter("Executables|*.exe;*.bat;*.com|All files|*.*");
  constexpr std::uint32_t kOptions =
      OfnHideReadOnly | OfnPathMustExist | OfnFileMustExist | OfnEnableSizing;
  dialog.SetOptions(kOptions);
  dialog.SetFileName("old.exe");

  // With no answer set, the simulated shell acts as if the user cancelled.
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "old.exe");
  desktop.facts.openFileAnswer = "C:\\Tools\\run.exe";
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "C:\\Tools\\run.exe");

  // OpenFileDialog(owner, filter, filterIndex, initialDirectory, flags)
  const auto requests = desktop.CallsNamed("OpenFileDialog");
  ASSERT_EQ(requests.size(), 2u);
  // The owner is 0 because the dialog was given none, and the filter index of 1 is the dialog's
  // own default.
  EXPECT_EQ(requests[1].args, (platform::sim::Args{0, "Executables|*.exe;*.bat;*.com|All files|*.*", 1,
                                                   ".", kOptions}));
}

TEST(Timer, TicksOnlyWhileEnabled) {
  Timer timer;
  EXPECT_EQ(timer.Interval(), 1000u);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.Tick();
  timer.SetEnabled(false);
  timer.Tick();
  timer.SetEnabled(true);
  timer.SetInterval(0);
  timer.Tick();
  // Only the first tick counts: the second meets a disabled timer, and the third an enabled one
  // whose interval of 0 also stops it.
  EXPECT_EQ(ticks, 1);
}

TEST(Application, ProcessMessagesRunsThePump) {
  // A pump that counts its passes: the application pumps once per call, no more.
  struct CountingPump : platform::MessagePump {
    platform::sim::SimDesktop& desktop;
    int calls = 0;
    explicit CountingPump(platform::sim::SimDesktop& desktop) : desktop(desktop) {}
    void ProcessMessages() override {
      ++calls;
      // The count alone would not run the queued action, so the call is forwarded to the desktop.
      desktop.ProcessMessages();
    }
  };
  platform::sim::SimDesktop desktop;
  CountingPump pump(desktop);
  Application application(desktop, pump);
  int ran = 0;
  desktop.At(desktop.Now(), [&] { ++ran; });
  application.ProcessMessages();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(pump.calls, 1);
  EXPECT_EQ(application.Handle(), 0u);
}

}  // namespace
}  // namespace ostrel::toolkit
