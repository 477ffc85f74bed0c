#pragma once
// The recognizer: Button1Click starts and stops a run, and a run is a modal polling loop that cuts
// the cursor's path into steps, matches them against every gesture and, once the trigger button
// is released, fires the longest complete gesture through the launcher.
#include <cstdint>
#include <functional>

#include "context/program_context.h"
#include "recognition/command_launcher.h"
#include "recognition/progress_counters.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/list_box.h"

namespace ostrel::recognition {

// The controls a run works with. Form1, the main window, gives the tray its icon while no run is
// in progress.
struct RecognizerControls {
  toolkit::Form& Form1;
  toolkit::Button& Button1;
  toolkit::ListBox& List1;
  toolkit::ListBox& List2;
};

// What the recognizer calls in the parts above it.
struct RecognizerCallbacks {
  // Puts the icon into the tray data and sends the whole data with NIM_MODIFY.
  std::function<void(platform::IconHandle icon)> changeTrayIcon;
  // Draws the gesture selected in List1 in the preview.
  std::function<void()> drawGesture;
};

class Recognizer {
 public:
  Recognizer(ProgramContext& context, RecognizerControls controls, CommandLauncher& launcher,
             RecognizerCallbacks callbacks);
  Recognizer(const Recognizer&) = delete;
  Recognizer& operator=(const Recognizer&) = delete;

  // Button1's click handler. With Button1 enabled every call flips Idle; a call that makes Idle
  // false runs polls until Idle is true again (a fired gesture, a release, a further click). Runs
  // nested inside itself when a click comes in while a run pumps; the nested run shares the
  // anchor and the counters with the outer one.
  void Button1Click();

  // One poll of a run: read the cursor, take a step when the cursor has left the StepDistance
  // circle around AnchorPoint, choose, then fire or stop on a release; otherwise pump and wait
  // up to 10 ms, pumping again when a message ended the wait. True when it fired: Button1Click
  // then returns without testing Idle again.
  bool Poll();

  // Where the next move is measured from: the cursor at the start of a run or at the last step.
  platform::Point AnchorPoint;
  ProgressCounters& Progress() { return progress_; }

 private:
  void Fire(std::int32_t gesture);
  // Stops the run with a click of Button1 unless it has stopped already; either way the stopped
  // state shows.
  void StopRun();
  void ShowState(bool running);

  ProgramContext& context_;
  RecognizerControls controls_;
  CommandLauncher& launcher_;
  RecognizerCallbacks callbacks_;
  ProgressCounters progress_;
  // The caption and the tray icon show a run (the last ShowState was the running one).
  bool showsRunning_ = false;
};

}  // namespace ostrel::recognition
