#pragma once
// Whether the hook library's hooks still work. Windows removes a low-level hook that once
// answered too slowly (after a sleep, under load, beside another tool's hooks) without telling
// anyone, and the trigger then dies silently. So while its hooks are meant to be installed, the
// hook thread looks once a second at what the system says happened and what its hooks saw:
// - the cursor moved since the last check, but the mouse hook was not called in that time;
// - Shift went down or up (the asynchronous key state) since the last check, but the keyboard
//   hook saw no key in that time;
// - the system has resumed from sleep, which drops hooks as a rule.
// Each of these has that hook removed and installed again. Plain values in and out, so that the
// rules are tested natively; the Win32 side gathers the values and carries the answer out.
#include <cstdint>

#include "kelvo/hook_policy.h"

namespace ostrel::kelvo {

// What the hook thread gathers at one check.
struct HealthSample {
  std::int32_t cursorX = 0;  // the cursor position now
  std::int32_t cursorY = 0;
  bool shiftDown = false;        // Shift is down now, as the system's key state says
  bool mouseEventSeen = false;   // the mouse hook was called since the last check
  bool keyEventSeen = false;     // the keyboard hook was called since the last check
  bool resumed = false;          // the system resumed from sleep since the last check
};

struct HealthDecision {
  bool reinstallMouse = false;
  bool reinstallKeyboard = false;
  friend bool operator==(const HealthDecision&, const HealthDecision&) = default;
};

// The checks, with what they remember between two of them: the cursor and Shift at the last
// check. The first check after Forget only remembers, except after a resume.
class HookHealth {
 public:
  HealthDecision Check(const HealthSample& now);
  // The hooks were installed afresh: what happened before says nothing about them.
  void Forget() { known_ = false; }

 private:
  bool known_ = false;
  std::int32_t cursorX_ = 0;
  std::int32_t cursorY_ = 0;
  bool shiftDown_ = false;
};

// After the mouse hook has been installed again: a trigger press swallowed before, whose release
// the lost hook never saw (the button is up now), gets its release report, so that the run it
// started ends; a button still down keeps its press for the new hook to see released.
Decision ReleaseLostWithTheHook(MousePolicy& policy, bool heldButtonDown);

}  // namespace ostrel::kelvo
