#pragma once
// Whether the hook library's hooks still work. Windows removes a low-level hook that once
// answered too slowly (after a sleep, under load, beside another tool's hooks) without telling
// anyone, and the trigger then dies silently. So while its hooks are meant to be installed, the
// hook thread looks once a second at what the system says happened and what its hooks saw:
// - with both hooks in place, the system took input (its last-input time, which real and
//   injected input move on and a program's SetCursorPos does not) that neither hook was called
//   for, and the input is old enough that a hook call still on its way would have come by now;
// - Shift went down or up (the asynchronous key state) since the last check, but the keyboard
//   hook saw no key in that time;
// - the system has resumed from sleep, which drops hooks as a rule.
// The first has both hooks installed again (either may be the one that missed it), the second
// the keyboard hook, the third both. A reinstall keeps the mouse rules' state: a trigger press
// the library swallowed is still held, its run goes on and its release is still swallowed.
// Plain values in and out, so that the rules are tested natively; the Win32 side gathers the
// values and carries the answer out.
#include <cstdint>

namespace ostrel::kelvo {

// Input that no hook was called for counts once it is this old, in milliseconds: a hook call
// still queued behind the check itself comes within a few.
inline constexpr std::uint32_t UnseenInputGrace = 500;

// What the hook thread gathers at one check. Times are the system's tick count in milliseconds,
// which wraps after 49.7 days; only differences of them count.
struct HealthSample {
  std::uint32_t now = 0;
  bool allInputHooked = false;    // both hooks are meant to be in place, so all input meets one
  bool lastInputKnown = false;    // the system's last-input time could be read
  std::uint32_t lastInput = 0;    // when the system last took input
  std::uint32_t hooksCalled = 0;  // when a hook was last called, or the hooks last installed
  bool shiftDown = false;         // Shift is down now, as the system's key state says
  bool keyEventSeen = false;      // the keyboard hook was called since the last check
};

struct HealthDecision {
  bool reinstallMouse = false;
  bool reinstallKeyboard = false;
  friend bool operator==(const HealthDecision&, const HealthDecision&) = default;
};

// The checks, with what they remember between two of them: Shift at the last check, and a
// resume notice not acted on yet.
class HookHealth {
 public:
  HealthDecision Check(const HealthSample& now);
  // The system resumed from sleep: the next checks reinstall both hooks until one has done it,
  // whatever they can or cannot read.
  void NoteResume() { resumePending_ = true; }
  // The hooks a check's decision named were installed again (true), or an install failed.
  void Reinstalled(bool allInstalled) {
    if (allInstalled) resumePending_ = false;
  }
  bool ResumePending() const { return resumePending_; }
  // The hooks were installed afresh: Shift's state before says nothing about them.
  void Forget() { known_ = false; }

 private:
  bool known_ = false;
  bool shiftDown_ = false;
  bool resumePending_ = false;
};

// Whether tick `later` comes after tick `earlier`, across the tick count's wrap.
constexpr bool TickAfter(std::uint32_t later, std::uint32_t earlier) {
  return static_cast<std::int32_t>(later - earlier) > 0;
}

}  // namespace ostrel::kelvo
