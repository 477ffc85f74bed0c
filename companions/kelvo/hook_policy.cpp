#include "kelvo/hook_policy.h"

namespace ostrel::kelvo {
namespace {

using winapi::KfAltDown;
using winapi::KfExtended;
using winapi::KfRepeat;
using winapi::KfUp;
using winapi::VkLShift;
using winapi::VkRShift;
using winapi::VkShift;
using winapi::WmKeyDown;
using winapi::WmKeyUp;
using winapi::WmLButtonDown;
using winapi::WmLButtonUp;
using winapi::WmMButtonDown;
using winapi::WmMButtonUp;
using winapi::WmRButtonDown;
using winapi::WmRButtonUp;
using winapi::WmSysKeyDown;
using winapi::WmSysKeyUp;

std::uintptr_t ReplayCodeOf(std::uint8_t button) {
  switch (button) {
    case 1: return ReplayLeft;
    case 2: return ReplayMiddle;
    default: return ReplayRight;
  }
}

bool Within(std::int32_t x, std::int32_t y, std::int32_t fromX, std::int32_t fromY) {
  const std::int64_t dx = std::int64_t{x} - fromX;
  const std::int64_t dy = std::int64_t{y} - fromY;
  return dx * dx + dy * dy <= std::int64_t{ClickSlop} * ClickSlop;
}

// 0 generic, 1 left, 2 right; -1 for any other key.
int ShiftSlot(std::uint32_t virtualKey) {
  switch (virtualKey) {
    case VkShift: return 0;
    case VkLShift: return 1;
    case VkRShift: return 2;
    default: return -1;
  }
}

}  // namespace

std::uint8_t ButtonOf(std::uint32_t message) {
  switch (message) {
    case WmLButtonDown:
    case WmLButtonUp: return 1;
    case WmMButtonDown:
    case WmMButtonUp: return 2;
    case WmRButtonDown:
    case WmRButtonUp: return 3;
    default: return 0;
  }
}

bool IsPress(std::uint32_t message) {
  return message == WmLButtonDown || message == WmMButtonDown || message == WmRButtonDown;
}

Decision MousePolicy::Decide(const MouseEvent& event, BlockView block) {
  // Every event carries the cursor position, so every one while the trigger is held tells
  // whether the cursor has left the click's neighbourhood.
  if (heldButton_ != 0 && !Within(event.x, event.y, downX_, downY_)) stayedNear_ = false;

  Decision decision;
  const std::uint8_t button = ButtonOf(event.message);
  if (button == 0) return decision;
  if (event.injected) {
    if (IsPress(event.message) && button == heldButton_ && block.handOverCount != handOversSeen_) {
      handOversSeen_ = block.handOverCount;
      heldButton_ = 0;
      withdrawing_ = false;
    }
    return decision;
  }
  if (withdrawing_) {
    // The program has ended the press's run without firing; its window must not see the
    // release of a press it never saw.
    if (IsPress(event.message) || button != heldButton_) return decision;
    heldButton_ = 0;
    withdrawing_ = false;
    decision.swallow = true;
    return decision;
  }
  const bool active = block.mainWindowKnown && block.triggerButton != 0;

  if (IsPress(event.message)) {
    if (!active || button != block.triggerButton || event.excludedProgram) return decision;
    heldButton_ = button;
    downX_ = event.x;
    downY_ = event.y;
    stayedNear_ = true;
    decision.swallow = true;
    decision.Post({event.message, 0});
    return decision;
  }

  // A release: ours only when its press was swallowed, and then always, whatever the block says
  // now: the program may have taken the button out of the block for a replayed click while the
  // run of that press waits for this release.
  if (button != heldButton_) return decision;
  heldButton_ = 0;
  if (!block.mainWindowKnown) return decision;
  decision.swallow = true;
  decision.Post({event.message, 0});
  if (stayedNear_) decision.Post({ReplayCodeOf(button), 0});
  return decision;
}

Decision KeyPolicy::Decide(const KeyEvent& event, BlockView block) {
  Decision decision;
  const int slot = ShiftSlot(event.virtualKey);
  if (slot < 0) return decision;
  const bool press = event.message == WmKeyDown || event.message == WmSysKeyDown;
  const bool release = event.message == WmKeyUp || event.message == WmSysKeyUp;
  if (!press && !release) return decision;
  const bool wasDown = down_[slot];
  down_[slot] = press;
  if (!block.mainWindowKnown) return decision;
  decision.Post({ShiftReport,
                 KeystrokeFlags(event.scanCode, event.extended, event.altDown, wasDown, release)});
  return decision;
}

void KeyPolicy::Reset() {
  for (bool& down : down_) down = false;
}

std::intptr_t KeystrokeFlags(std::uint32_t scanCode, bool extended, bool altDown, bool wasDown,
                             bool release) {
  std::uint32_t flags = 1u | ((scanCode & 0xFFu) << 16);
  if (extended) flags |= KfExtended << 16;
  if (altDown) flags |= KfAltDown << 16;
  if (wasDown || release) flags |= KfRepeat << 16;
  if (release) flags |= KfUp << 16;
  // As a 32-bit LPARAM holds it: the release bit is the sign bit.
  return static_cast<std::intptr_t>(static_cast<std::int32_t>(flags));
}

}  // namespace ostrel::kelvo
