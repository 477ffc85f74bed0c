/*
 * Builds one ordered trace from two records: the calls the simulated desktop logs, and marks the
 * peers add when the window changes. The factory gives the peers a reference to the rig; their
 * Changed calls Mark, which stores a text with the number of desktop calls made so far, and Trace
 * merges the two records by that number. A test sets the desktop's facts first and then calls
 * Start, because creating the form already runs the start-up that reads them. Forget drops both
 * records, so that a trace can begin after the start-up.
 */
#pragma once
// The main window over the simulated desktop, with handles for the main and the application
// window, a Gesture.ini of the test's own, and a trace that puts what the window shows (its
// caption, Button1's caption, List1's rows) between the desktop's recorded calls.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"
#include "shell/gest.h"
#include "support/temp_directory.h"
#include "support/window_handles.h"

namespace ostrel::shell::testing {

using ostrel::testing::kApplicationWindow;
using ostrel::testing::kMainIcon;
using ostrel::testing::kMainWindow;
using ostrel::testing::kUserWindow;

// Declared ahead because the peers refer to the rig while the rig holds the factory that makes
// them; both Changed bodies therefore stand after the class.
class ShellRig;

// Reports the changes a test follows into the rig's trace.
class TracingFormPeer final : public toolkit::FormPeer {
 public:
  TracingFormPeer(ShellRig& rig, toolkit::Form& form) : rig_(rig), form_(form) {}
  platform::WindowHandle Handle() const override { return kMainWindow; }
  void Changed(toolkit::Property property, std::int32_t index) override;
  void Show() override {}
  void Close() override {}

 private:
  ShellRig& rig_;
  toolkit::Form& form_;
};

class TracingControlPeer final : public toolkit::ControlPeer {
 public:
  TracingControlPeer(ShellRig& rig, toolkit::Control& control) : rig_(rig), control_(control) {}
  // No control has a native window here, so a call that passes a control's handle shows 0 in the
  // trace, as DragAcceptFiles does for List2.
  platform::WindowHandle Handle() const override { return 0; }
  void Changed(toolkit::Property property, std::int32_t index) override;
  void SetFocus() override {}

 private:
  ShellRig& rig_;
  toolkit::Control& control_;
};

class TracingFactory final : public ostrel::testing::NullPeerFactory {
 public:
  explicit TracingFactory(ShellRig& rig) : rig_(rig) {}
  using NullPeerFactory::CreatePeer;
  // Without the using-declaration above, these overrides would hide the base's overloads for the
  // other kinds of control.
  std::unique_ptr<toolkit::ApplicationPeer> CreatePeer(toolkit::Application&) override {
    return std::make_unique<ostrel::testing::HandleOnlyApplicationPeer>();
  }
  std::unique_ptr<toolkit::FormPeer> CreatePeer(toolkit::Form& form) override {
    return std::make_unique<TracingFormPeer>(rig_, form);
  }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::Button& button) override {
    return std::make_unique<TracingControlPeer>(rig_, button);
  }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::ListBox& list) override {
    return std::make_unique<TracingControlPeer>(rig_, list);
  }

 private:
  ShellRig& rig_;
};

class ShellRig {
 public:
  ShellRig() {
    desktop.facts.moduleFileName = (folder.Path() / "Ostrel.exe").string();
    desktop.facts.foregroundWindow = kUserWindow;
    application.SetTitle("Ostrel");
  }

  // Writes Gesture.ini (none when nothing is given) and creates the window: FormCreate runs.
  void Start(const std::optional<std::string>& store = std::nullopt) {
    // The file must exist before CreateForm, which loads it.
    if (store) ostrel::testing::WriteBytes(folder.Store(), *store);
    application.CreateForm(form);
  }

  std::string Stored(const std::string& key) {
    return form.OpenStore().ReadString("Main", key, "(none)");
  }

  // The desktop's calls without their times, with the marks in between.
  std::vector<std::string> Trace() const {
    std::vector<std::string> trace;
    const std::vector<platform::sim::Call>& calls = desktop.Calls();
    std::size_t next = 0;
    // A call's text starts with its time, as in "0 InstallHook()"; what follows the first space is
    // kept.
    const auto callText = [&](std::size_t index) {
      const std::string text = calls[index].ToString();
      return text.substr(text.find(' ') + 1);
    };
    // A mark stored with count 3 comes after calls 0 to 2 and before call 3. Counts never fall, so
    // next only moves forward, and marks with equal counts keep their order.
    for (const auto& [callsBefore, mark] : marks_) {
      for (; next < callsBefore; ++next) trace.push_back(callText(next));
      trace.push_back(mark);
    }
    for (; next < calls.size(); ++next) trace.push_back(callText(next));
    return trace;
  }
  void Mark(std::string mark) { marks_.emplace_back(desktop.Calls().size(), std::move(mark)); }
  // The two go together: a mark left with an old count would make Trace read past the end of the
  // emptied calls.
  void Forget() {
    desktop.ClearCalls();
    marks_.clear();
  }

  // Members are built from top to bottom, each from those above it, and destroyed in reverse, so
  // the form goes before the application and the desktop.
  ostrel::testing::TempDirectory folder;
  platform::sim::SimDesktop desktop;
  platform::Platform services = desktop.Bundle();
  TracingFactory factory{*this};
  toolkit::Application application{services.shell, services.pump, &factory};
  TForm1 form{services, kMainIcon};

 private:
  std::vector<std::pair<std::size_t, std::string>> marks_;
};

inline void TracingFormPeer::Changed(toolkit::Property property, std::int32_t) {
  if (property == toolkit::Property::Caption) rig_.Mark("caption " + form_.Caption());
}

// Each button and list box gets this kind of peer, so the name picks out the two that are
// followed.
inline void TracingControlPeer::Changed(toolkit::Property property, std::int32_t index) {
  if (property == toolkit::Property::Caption && control_.Name() == "Button1")
    rig_.Mark("Button1 " + static_cast<toolkit::Button&>(control_).Caption());
  if (property == toolkit::Property::ItemInserted && control_.Name() == "List1")
    rig_.Mark("List1 row " + std::to_string(index));
}

}  // namespace ostrel::shell::testing
