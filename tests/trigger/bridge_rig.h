#pragma once
// The hook bridge over the simulated desktop, with the trigger's controls in a window of their
// own and a stand-in for Button1Click: it flips Idle like the recognizer and, when that starts a
// run, polls until Idle is true again, ending the run on a trigger release. A trace puts the
// bridge's pumps and the stand-in's clicks between the desktop's recorded calls.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "context/program_context.h"
#include "kelvo/hook_protocol.h"
#include "model/gesture_store.h"
#include "platform/sim/sim_desktop.h"
#include "platform/winapi_numbers.h"
#include "support/temp_directory.h"
#include "support/window_handles.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/radio_button.h"
#include "trigger/hook_bridge.h"

namespace ostrel::trigger::testing {

using ostrel::testing::HandlesOnlyFactory;
using ostrel::testing::kApplicationWindow;
using ostrel::testing::kMainWindow;
using ostrel::testing::kUserWindow;

// A topmost window that covers the 1024 x 768 screen, once PlaceWindows has run.
constexpr platform::WindowHandle kGameWindow = 0x6A6E;

class BridgeRig {
 public:
  BridgeRig() {
    desktop.facts.foregroundWindow = kUserWindow;
    application.CreateForm(window);
    Button1.OnClick = [this] { Button1Click(); };
    // Connected as the main window connects them.
    window.Messages().Set(kelvo::WmHookEvent, [this](std::uintptr_t code, std::intptr_t lParam) {
      bridge.WMHookEvent(code, lParam);
    });
    UseMouse.OnClick = [this] { bridge.UseMouseClick(); };
    UseLeft.OnClick = [this] { bridge.UseLeftClick(); };
    UseMiddle.OnClick = [this] { bridge.UseMiddleClick(); };
    UseRight.OnClick = [this] { bridge.UseRightClick(); };
  }

  // The trigger On with the middle button, as a start-up with MB=2 and UM=1 leaves it; the calls
  // and the trace start empty.
  void TurnOnMiddle() {
    bridge.CreateSharedBlock();
    UseMiddle.SetChecked(true);
    UseMouse.SetChecked(true);
    Forget();
  }
  // The full-screen window and the user's ordinary one, for Timer2's test.
  void PlaceWindows() {
    desktop.facts.windowRects[kGameWindow] = {0, 0, 1024, 768};
    desktop.facts.windowExStyles[kGameWindow] = winapi::WsExTopmost;
    desktop.facts.windowRects[kUserWindow] = {100, 100, 700, 500};
  }
  void Forget() {
    desktop.ClearCalls();
    marks_.clear();
  }

  // A report as the hook library posts it, handled through the window's message map.
  void Report(std::uintptr_t code, std::intptr_t lParam = 0) {
    window.UserMessage(kelvo::WmHookEvent, code, lParam);
  }
  // The same report delivered by the pump at a virtual time.
  void ReportAt(platform::sim::Milliseconds time, std::uintptr_t code, std::intptr_t lParam = 0) {
    desktop.At(time, [this, code, lParam] { Report(code, lParam); });
  }

  std::uint8_t SharedTriggerButton() { return desktop.SharedBlock("OstrelGlobal")[16]; }
  std::string StoredValue(const std::string& key) {
    return model::GestureStore(".\\Gesture.ini", folder.Path()).ReadString("Main", key, "(none)");
  }

  // The desktop's calls without their times, with "pump", "Button1Click", "run ends" in between.
  std::vector<std::string> Trace() const {
    std::vector<std::string> trace;
    const std::vector<platform::sim::Call>& calls = desktop.Calls();
    std::size_t next = 0;
    const auto callText = [&](std::size_t index) {
      const std::string text = calls[index].ToString();
      return text.substr(text.find(' ') + 1);
    };
    for (const auto& [callsBefore, mark] : marks_) {
      for (; next < callsBefore; ++next) trace.push_back(callText(next));
      trace.push_back(mark);
    }
    for (; next < calls.size(); ++next) trace.push_back(callText(next));
    return trace;
  }
  void Mark(std::string mark) { marks_.emplace_back(desktop.Calls().size(), std::move(mark)); }

  ostrel::testing::TempDirectory folder;
  platform::sim::SimDesktop desktop;
  platform::Platform services = desktop.Bundle();
  HandlesOnlyFactory factory;
  toolkit::Application application{services.shell, services.pump, &factory};
  toolkit::Form window;
  toolkit::Button Button1{window};
  toolkit::GroupBox GB{window};
  toolkit::CheckBox UseMouse{GB};
  toolkit::RadioButton UseLeft{GB};
  toolkit::RadioButton UseRight{GB};
  toolkit::RadioButton UseMiddle{GB};
  model::GestureTable table;
  ProgramContext context{services, table,
                         [this](const std::string& fileName) {
                           return model::GestureStore(fileName, folder.Path());
                         },
                         [this] {
                           Mark("pump");
                           application.ProcessMessages();
                         }};
  std::int32_t runs = 0;  // runs the stand-in started
  std::int32_t clickStops = 0;  // runs stopped by a further click, where no gesture fires

  HookBridge bridge{context, {window, UseMouse, UseLeft, UseMiddle, UseRight, Button1}};

 private:
  void Button1Click() {
    if (!Button1.Enabled()) return;
    context.flags.Idle = !context.flags.Idle;
    Mark(context.flags.Idle ? "Button1Click stops" : "Button1Click starts");
    if (context.flags.Idle) {
      ++clickStops;
      return;
    }
    ++runs;
    const platform::sim::Milliseconds start = desktop.Now();
    while (!context.flags.Idle) {
      if (desktop.Now() - start > kLongestRun) {
        ADD_FAILURE() << "a run that no release ends";
        context.flags.Idle = true;
        break;
      }
      if (context.flags.TriggerReleased) {
        context.flags.TriggerReleased = false;
        context.flags.Idle = true;
        Mark("run ends");
        break;
      }
      desktop.ProcessMessages();
      desktop.Sleep(10);
    }
  }

  static constexpr platform::sim::Milliseconds kLongestRun = 60'000;
  std::vector<std::pair<std::size_t, std::string>> marks_;
};

}  // namespace ostrel::trigger::testing
