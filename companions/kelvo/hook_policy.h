#pragma once
// What the hook library does with one low-level mouse or keyboard event: whether it swallows the
// event and which reports it posts to the program's main window. Plain values in, plain values
// out, so that the rules are tested natively; the Win32 side only gathers the inputs from the
// hook structures and the shared block and carries the answer out.
//
// The rules:
// - No press is swallowed or reported while there is no main window or no trigger button (the
//   block's TriggerButton is 0, also while the program injects a replayed click).
// - An injected event (LLMHF_INJECTED, from any integrity level) is never swallowed nor reported
//   (its position still counts as a place the cursor has been): the program's replayed click
//   must reach the window under the cursor even when the program has already put the trigger
//   button back into the block by the time the hook thread sees the click. So only physical
//   input draws gestures.
// - A physical press of the trigger button is reported with its message number and swallowed.
//   Its release is reported and swallowed too, whatever the block's TriggerButton says by then,
//   and only a release whose press was swallowed is: a window never sees half of a click, and
//   the run that the press started always hears of its end. When the program removes the mouse
//   hook while such a press is held (the trigger suspended or switched off in the middle of a
//   press), the hook withdraws: it stays until that press's release, swallows it without a
//   report, and takes nothing else. A release within ClickSlop pixels
//   of its press, with every move in between within it as well, is followed by the button's
//   replay request, so that a plain click still reaches the window under the cursor.
// - A physical press of the trigger button over a window of a program the trigger leaves alone is
//   neither swallowed nor reported, and so is its release: that program gets the button as if
//   the program were not running.
// - An injected press of the button whose press was swallowed, made while the block's
//   HandOverCount is one the library has not seen, is the program handing that press to the
//   window (held still, it became an ordinary press): its release is then the window's and
//   passes unreported.
// - Shift (left, right or generic) pressed and released is reported as ShiftReport with keystroke
//   flags in lParam (bit 31 set on release; a held key's repeats are presses). Keys are never
//   swallowed.
#include <cstddef>
#include <cstdint>

#include "kelvo/hook_protocol.h"
#include "platform/winapi_numbers.h"

namespace ostrel::kelvo {

// A release no farther than this from its press, in pixels, with the path in between no farther
// either, is a click: no step of a gesture (a move longer than 20 pixels) could have been drawn.
inline constexpr std::int32_t ClickSlop = 20;

struct Report {
  std::uintptr_t code = 0;  // wParam
  std::intptr_t flags = 0;  // lParam
  friend bool operator==(const Report&, const Report&) = default;
};

// Up to two reports, posted in order, and whether the event stops here.
struct Decision {
  bool swallow = false;
  std::size_t count = 0;
  Report reports[2]{};

  void Post(Report report) { reports[count++] = report; }
  friend bool operator==(const Decision&, const Decision&) = default;
};

// What the shared block says at the moment of the event.
struct BlockView {
  bool mainWindowKnown = false;   // MainWindow is not 0
  std::uint8_t triggerButton = 0; // 0 none, 1 left, 2 middle, 3 right
  std::uint8_t handOverCount = 0;
};

struct MouseEvent {
  std::uint32_t message = 0;
  std::int32_t x = 0;  // screen position of the event
  std::int32_t y = 0;
  bool injected = false;
  // A press over a window of a program the trigger leaves alone; asked for physical presses of
  // the trigger button only.
  bool excludedProgram = false;
};

// The mouse rules, with what they remember between events: the trigger press that was swallowed
// and whether the cursor has stayed near it. Used on the hook thread only.
class MousePolicy {
 public:
  Decision Decide(const MouseEvent& event, BlockView block);
  // The press report could not be posted, so the press was passed on: its release must be too.
  void ForgetPress() { heldButton_ = 0; withdrawing_ = false; }
  // The mouse hook was installed afresh after a removal: whatever was held before is not ours.
  // (A reinstall by the hook check keeps the state: see hook_health.h.)
  void Reset() { heldButton_ = 0; withdrawing_ = false; }
  // The program asked for the mouse hook to go while a swallowed press is held: from now on only
  // that press's release is swallowed, with no report. Nothing when no press is held.
  void Withdraw() { withdrawing_ = heldButton_ != 0; }
  // Withdrawn and the held press's release still to come: the hook must stay until then.
  bool Withdrawing() const { return withdrawing_; }

  std::uint8_t HeldButton() const { return heldButton_; }

 private:
  std::uint8_t heldButton_ = 0;  // the button whose press was swallowed, 0 none
  bool withdrawing_ = false;
  std::int32_t downX_ = 0;
  std::int32_t downY_ = 0;
  bool stayedNear_ = false;
  std::uint8_t handOversSeen_ = 0;  // the block's HandOverCount at the last hand-over
};

struct KeyEvent {
  std::uint32_t message = 0;
  std::uint32_t virtualKey = 0;
  std::uint32_t scanCode = 0;
  bool extended = false;
  bool altDown = false;  // LLKHF_ALTDOWN
};

// The keyboard rules. Remembers which Shift keys are down, for the previous-state bit of the
// flags. Never swallows.
class KeyPolicy {
 public:
  Decision Decide(const KeyEvent& event, BlockView block);
  void Reset();

 private:
  bool down_[3] = {false, false, false};  // generic, left, right
};

// The keystroke flags of a key message: repeat count 1, scan code in bits 16-23, extended key in
// bit 24, Alt in bit 29, previous state in bit 30, transition (release) in bit 31.
std::intptr_t KeystrokeFlags(std::uint32_t scanCode, bool extended, bool altDown, bool wasDown,
                             bool release);

// The button (1 left, 2 middle, 3 right) that a message presses or releases; 0 for any other.
std::uint8_t ButtonOf(std::uint32_t message);
bool IsPress(std::uint32_t message);

}  // namespace ostrel::kelvo
