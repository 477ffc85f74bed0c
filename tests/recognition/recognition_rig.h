#pragma once
// The recognizer and the launcher over the simulated desktop, with the pieces of the main window
// they touch (Button1, List1, List2, the window itself) and a trace of what they call: the
// desktop's recorded calls with the callbacks of the parts above them (pump, tray icon, preview)
// put in between, in the order they happened.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "context/program_context.h"
#include "model/gesture_table.h"
#include "platform/sim/sim_desktop.h"
#include "recognition/command_launcher.h"
#include "recognition/recognizer.h"
#include "support/window_handles.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/list_box.h"

namespace ostrel::recognition::testing {

using ostrel::testing::HandleOnlyFormPeer;
using ostrel::testing::kMainIcon;
using ostrel::testing::kMainWindow;
using ostrel::testing::kUserWindow;

class RecognitionRig {
 public:
  RecognitionRig() {
    window.AttachPeer(std::make_unique<HandleOnlyFormPeer>());
    window.SetIcon(kMainIcon);
    button1.SetCaption("Start");
    button1.OnClick = [this] { recognizer.Button1Click(); };
    desktop.facts.foregroundWindow = kUserWindow;
  }

  // The gesture rows, with List1 showing the row numbers and List2 the commands.
  void AddGesture(const std::vector<model::Direction>& steps, const std::string& command) {
    const auto row = static_cast<std::size_t>(table.GestureCount++);
    for (std::size_t step = 0; step < steps.size(); ++step) table.Rows[row].Directions[step] = steps[step];
    table.Rows[row].Length = static_cast<std::int32_t>(steps.size());
    table.Rows[row].Command = command;
    list1.Add(std::to_string(row));
    list2.Add(command);
  }

  // The desktop's call names with "pump" (when tracePumps), "TrayIcon(<icon>)" and
  // "DrawGesture(<row selected in List1>)" in between.
  std::vector<std::string> Trace() const {
    std::vector<std::string> trace;
    const std::vector<platform::sim::Call>& calls = desktop.Calls();
    std::size_t next = 0;
    for (const auto& [callsBefore, mark] : marks_) {
      for (; next < callsBefore; ++next) trace.push_back(WithoutTime(calls[next]));
      trace.push_back(mark);
    }
    for (; next < calls.size(); ++next) trace.push_back(WithoutTime(calls[next]));
    return trace;
  }

  platform::sim::SimDesktop desktop;
  platform::Platform services = desktop.Bundle();
  model::GestureTable table;
  // The recognizer and the launcher open no store.
  ProgramContext context{services, table, {}, [this] { Pump(); }};
  toolkit::Form window;
  toolkit::Button button1{window};
  toolkit::ListBox list1{window};
  toolkit::ListBox list2{window};
  bool tracePumps = false;
  std::int32_t pumps = 0;
  std::vector<platform::sim::Milliseconds> pumpTimes;  // the virtual time of every pump

  CommandLauncher launcher{context, window};
  Recognizer recognizer{context, {window, button1, list1, list2}, launcher,
                        {.changeTrayIcon = [this](platform::IconHandle icon) {
                           Mark("TrayIcon(" + std::to_string(icon) + ")");
                         },
                         .drawGesture = [this] {
                           Mark("DrawGesture(" + std::to_string(list1.ItemIndex()) + ")");
                         }}};

 private:
  void Pump() {
    ++pumps;
    pumpTimes.push_back(desktop.Now());
    if (tracePumps) Mark("pump");
    desktop.ProcessMessages();
  }
  static std::string WithoutTime(const platform::sim::Call& call) {
    const std::string text = call.ToString();
    return text.substr(text.find(' ') + 1);
  }
  void Mark(std::string mark) { marks_.emplace_back(desktop.Calls().size(), std::move(mark)); }

  std::vector<std::pair<std::size_t, std::string>> marks_;
};

}  // namespace ostrel::recognition::testing
