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
#include <functional>
#include <string>

#include "model/gesture_store.h"
#include "model/program_flags.h"
#include "platform/platform.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/form.h"
#include "toolkit/radio_button.h"
#include "trigger/shared_block.h"
#include "trigger/trigger_buttons.h"

namespace ostrel::trigger {

// The controls of the trigger settings, and Button1, whose click starts and stops a run.
struct TriggerControls {
  toolkit::CheckBox& UseMouse;
  toolkit::RadioButton& UseLeft;
  toolkit::RadioButton& UseMiddle;
  toolkit::RadioButton& UseRight;
  toolkit::Button& Button1;
};

class HookBridge {
 public:
  // A store object over Gesture.ini for one handler, the name spelled as the handler spells it.
  using StoreOpener = model::StoreOpener;

  // mainWindow: the form whose window receives the reports (its application's hidden window is
  // the middle button's intermediate foreground). openStore serves the writes of "UM" and "MB".
  // savedForeground is the program's one remembered foreground window. pump runs the pending
  // window messages (the toolkit's ProcessMessages).
  HookBridge(const platform::Platform& platform, toolkit::Form& mainWindow,
             model::ProgramFlags& flags, TriggerControls controls, StoreOpener openStore,
             platform::WindowHandle& savedForeground, std::function<void()> pump);

  // Creates or opens the shared block and writes the main window into it (start-up).
  void CreateSharedBlock();
  // Button 1, 2 or 3: the trigger message numbers and TriggerButton; any other value changes
  // nothing. Pumps in every case.
  void SelectTriggerButton(std::int32_t button);

  // WM_HOOKEVENT: code in wParam, the keystroke flags of a Shift report in lParam.
  void WMHookEvent(std::uintptr_t code, std::intptr_t lParam);
  void UseMouseClick();
  void UseLeftClick();
  void UseMiddleClick();
  void UseRightClick();
  // The full-screen test, once a second.
  void Timer2Timer();

  // The window-message numbers of the chosen button, all 0 until the first selection.
  const TriggerMessages& Messages() const { return messages_; }
  const SharedBlock& Block() const { return block_; }

 private:
  void Replay(const ReplayClick& click);
  void ChooseButton(std::int32_t button);

  platform::Platform platform_;
  toolkit::Form& mainWindow_;
  model::ProgramFlags& flags_;
  TriggerControls controls_;
  StoreOpener openStore_;
  platform::WindowHandle& savedForeground_;
  std::function<void()> pump_;
  SharedBlock block_;
  TriggerMessages messages_;
};

}  // namespace ostrel::trigger
