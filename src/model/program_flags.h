#pragma once
// The flags through which the program's modal loops and the handlers that run inside them talk
// to each other. They are plain values on the main window's thread: a handler sets one, the loop
// sees it at its next test.

namespace ostrel::model {

struct ProgramFlags {
  bool Idle = true;              // neither a recognizer run nor a recording is in progress
  bool TriggerReleased = false;  // the trigger button came up while a run was in progress
  bool CommitRequest = false;    // a left release on the preview: count the aimed direction
  bool ReplayRunning = false;    // the cursor is replaying the selected gesture
  bool StartPointDrag = false;   // the preview's start point follows the cursor
  bool Suspended = false;        // the trigger is off for the moment (Shift, full screen)
  bool PressRun = false;         // the run about to start is a trigger press's, which a hold may hand on
  bool ActivatedOnce = false;    // the main window has been activated; resizes reach the preview's bitmap
  bool ScriptRunning = false;    // a script command runs: the trigger passes every press on
  bool MenuOpen = false;         // one of the program's menus runs its own loop
};

}  // namespace ostrel::model
