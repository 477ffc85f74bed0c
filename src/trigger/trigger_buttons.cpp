#include "trigger/trigger_buttons.h"

namespace ostrel::trigger {

std::optional<TriggerMessages> TriggerMessagesOf(std::int32_t button) {
  switch (button) {
    case 1: return TriggerMessages{0x0201, 0x00A1, 0x0202, 0x00A2};  // WM_(NC)LBUTTONDOWN/UP
    case 2: return TriggerMessages{0x0207, 0x00A7, 0x0208, 0x00A8};  // WM_(NC)MBUTTONDOWN/UP
    case 3: return TriggerMessages{0x0204, 0x00A4, 0x0205, 0x00A5};  // WM_(NC)RBUTTONDOWN/UP
    default: return std::nullopt;
  }
}

std::optional<ReplayClick> ReplayClickOf(std::uintptr_t code) {
  switch (code) {
    case kelvo::ReplayLeft: return ReplayClick{1, 0x0002, 0x0004};    // MOUSEEVENTF_LEFTDOWN/UP
    case kelvo::ReplayMiddle: return ReplayClick{2, 0x0020, 0x0040};  // MOUSEEVENTF_MIDDLEDOWN/UP
    case kelvo::ReplayRight: return ReplayClick{3, 0x0008, 0x0010};   // MOUSEEVENTF_RIGHTDOWN/UP
    default: return std::nullopt;
  }
}

}  // namespace ostrel::trigger
