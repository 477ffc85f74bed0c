/*
 * Compares each health sample with the state kept from the previous check to choose the hooks to
 * reinstall, and builds the release report for a held press whose button is up.
 */
#include "kelvo/hook_health.h"

namespace ostrel::kelvo {
namespace {

using winapi::WmLButtonUp;
using winapi::WmMButtonUp;
using winapi::WmRButtonUp;

std::uint32_t ReleaseMessageOf(std::uint8_t button) {
  switch (button) {
    case 1: return WmLButtonUp;
    case 2: return WmMButtonUp;
    default: return WmRButtonUp;
  }
}

}  // namespace

HealthDecision HookHealth::Check(const HealthSample& now) {
  HealthDecision decision;
  if (now.resumed) {
    decision = {true, true};
  } else if (known_) {
    const bool cursorMoved = now.cursorX != cursorX_ || now.cursorY != cursorY_;
    decision.reinstallMouse = cursorMoved && !now.mouseEventSeen;
    decision.reinstallKeyboard = now.shiftDown != shiftDown_ && !now.keyEventSeen;
  }
  // Stored after a resume too; with known_ false, a check without one only records this baseline.
  known_ = true;
  cursorX_ = now.cursorX;
  cursorY_ = now.cursorY;
  shiftDown_ = now.shiftDown;
  return decision;
}

Decision ReleaseLostWithTheHook(MousePolicy& policy, bool heldButtonDown) {
  Decision decision;
  // Read before ForgetPress, which sets it to 0; a held 2 then still reports WmMButtonUp.
  const std::uint8_t held = policy.HeldButton();
  if (held == 0 || heldButtonDown) return decision;
  policy.ForgetPress();
  decision.Post({ReleaseMessageOf(held), 0});
  return decision;
}

}  // namespace ostrel::kelvo
