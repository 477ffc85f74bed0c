#pragma once
// The hook bridge: the program's side of the contract with the hook library. It publishes the
// main window and the trigger button in the shared block, installs and removes the hooks, turns
// the library's reports (WM_HOOKEVENT) into recognizer runs, replays the clicks the library
// hands back, and steps the trigger aside while Shift is held or a full-screen window is in front.
//
// Every handler runs on the main window's thread and pumps, so reports are handled nested inside
// one another: the handler of a trigger press returns only when the run it started has ended,
// and the release of that press is handled inside the run.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "context/program_context.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/form.h"
#include "toolkit/radio_button.h"
#include "trigger/shared_block.h"
#include "trigger/trigger_buttons.h"

namespace ostrel::trigger {

// The main window, which receives the reports (its application's hidden window is the middle
// button's intermediate foreground); the controls of the trigger settings; and Button1, whose
// click starts and stops a run.
struct TriggerControls {
  toolkit::Form& Form1;
  toolkit::CheckBox& UseMouse;
  toolkit::RadioButton& UseLeft;
  toolkit::RadioButton& UseMiddle;
  toolkit::RadioButton& UseRight;
  toolkit::Button& Button1;
};

class HookBridge {
 public:
  HookBridge(ProgramContext& context, TriggerControls controls);

  // Creates or opens the shared block and writes the main window into it (start-up).
  void CreateSharedBlock();
  // Button 1, 2 or 3: the trigger message numbers and, while UseMouse is ticked, TriggerButton;
  // any other value changes nothing. Pumps in every case.
  void SelectTriggerButton(std::int32_t button);

  // WM_HOOKEVENT: code in wParam, the keystroke flags of a Shift report in lParam. The run that a
  // trigger press starts ends with that press: at its release report, also one handled before the
  // run began; or, without firing, when the mouse hook is removed first (the trigger suspended or
  // switched off means do nothing, and a press so ended starts no run later). A release during a
  // recording counts for nothing.
  void WMHookEvent(std::uintptr_t code, std::intptr_t lParam);
  // Every report pumps before it acts, and so handles the next queued report inside itself: a
  // flood of queued reports would nest as deep as the queue is long and overflow the stack. A
  // report that arrives this deep inside others only settles which press a release ends.
  static constexpr std::int32_t MaxNestedReports = 64;
  void UseMouseClick();
  void UseLeftClick();
  void UseMiddleClick();
  void UseRightClick();
  // A menu of the program opens or closes (its own loop begins or ends). While one is open the
  // trigger button's presses and releases are the menu's: the block names no button.
  void MenuOpened();
  void MenuClosed();
  // The full-screen test, once a second. It ends no suspension by Shift while Shift is down.
  void Timer2Timer();
  // The flag ScriptRunning changed: while a script runs the trigger is passive, so that a press
  // made meanwhile reaches its window whole, and the script's own Shift keys suspend nothing.
  void ScriptRunningChanged();
  // A run's press held still for the hold time: the press, which the hook library swallowed, goes
  // to the window at its press point after all. The hook library lets its release through once it
  // sees this press injected, so the window gets the whole click or drag and the run nothing more.
  void HandPressToWindow(platform::Point pressPoint);
  // Tells the hook library which programs the trigger leaves alone, through a block of its own,
  // made at the first list that names a program (a program that lists none has none).
  void PublishExcludedPrograms(const std::vector<std::string>& programs);

  // The window-message numbers of the chosen button, all 0 until the first selection.
  const TriggerMessages& Messages() const { return messages_; }
  const SharedBlock& Block() const { return block_; }

 private:
  void Replay(const ReplayClick& click);
  // What the block says for the button: the button while UseMouse is ticked and no menu is open,
  // else none.
  std::uint8_t ArmedButton(std::uint8_t button) const;
  void ChooseButton(std::int32_t button);
  // A recognizer run is in progress, not a recording: only such a run takes a release.
  bool RecognizerRuns() const;
  // The held press ends without firing: its run stops and, if not begun yet, never starts. The
  // hook library keeps the press's release from the windows and reports it no more.
  void CancelHeldPress();

  ProgramContext& context_;
  TriggerControls controls_;
  SharedBlock block_;
  std::uint8_t* excludeBlock_ = nullptr;
  TriggerMessages messages_;
  std::uint8_t selectedButton_ = 0;  // the last button selected, 0 none
  // Trigger presses reported so far, and the last of them whose release has been reported (or
  // whose mouse hook was removed): a press is held while the two differ.
  std::uint32_t lastPress_ = 0;
  std::uint32_t endedPress_ = 0;
  // The last press that the trigger's removal ended: it and every press before it start nothing.
  std::uint32_t cancelledPress_ = 0;
  // Reports being handled now, one inside another.
  std::int32_t nestedReports_ = 0;
  // The button last selected (0 none), and the program's menus open now.
  std::int32_t openMenus_ = 0;
  // The press last handed to the window, until the next press: its release, should the hook
  // library report it after all, is the window's.
  std::optional<ReplayClick> handedOver_;
  // The suspension began at a Shift press: the full-screen test leaves it while Shift is down.
  bool suspendedByShift_ = false;
};

}  // namespace ostrel::trigger
