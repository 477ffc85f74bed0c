#pragma once
// The recognizer: Button1Click starts and stops a run, and a run is a modal polling loop that cuts
// the cursor's path into steps, matches them against every gesture and, once the trigger button
// is released, fires the longest complete gesture through the launcher.
#include <cstdint>
#include <functional>

#include "context/program_context.h"
#include "recognition/command_launcher.h"
#include "recognition/program_affinity.h"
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
  // The trigger's press, held still, goes to the window at its press point after all.
  std::function<void(platform::Point pressPoint)> handPressToWindow;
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
  // The hold time has passed without a step: the run ends without firing, and the press goes to
  // the window under it.
  void HandPressOn();
  // Stops the run with a click of Button1 unless it has stopped already; either way the stopped
  // state shows.
  void StopRun();
  void ShowState(bool running);

  ProgramContext& context_;
  RecognizerControls controls_;
  CommandLauncher& launcher_;
  RecognizerCallbacks callbacks_;
  ProgressCounters progress_;
  // Which gestures take part in the run, from the program under its start point.
  RunAffinities affinities_ = EveryProgramAffinities();
  // The caption and the tray icon show a run (the last ShowState was the running one).
  bool showsRunning_ = false;
  // A run of a trigger press that no step has moved yet, and when it started: held still for the
  // hold time, the press is the window's.
  bool holdArmed_ = false;
  std::uint32_t runStart_ = 0;
  platform::Point pressPoint_{};
};

}  // namespace ostrel::recognition
