/*
 * Two switch tables without state: one turns a button number into its four window messages, the
 * other a replay code into a button number with its press and release flags. Both number the
 * buttons 1 to 3 and answer nullopt for anything else.
 */
#include "trigger/trigger_buttons.h"

#include "platform/winapi_numbers.h"

namespace ostrel::trigger {

std::optional<TriggerMessages> TriggerMessagesOf(std::int32_t button) {
  switch (button) {
    case 1:
      // The values follow the field order: down, non-client down, up, non-client up.
      return TriggerMessages{winapi::WmLButtonDown, winapi::WmNcLButtonDown, winapi::WmLButtonUp,
                             winapi::WmNcLButtonUp};
    case 2:
      return TriggerMessages{winapi::WmMButtonDown, winapi::WmNcMButtonDown, winapi::WmMButtonUp,
                             winapi::WmNcMButtonUp};
    case 3:
      return TriggerMessages{winapi::WmRButtonDown, winapi::WmNcRButtonDown, winapi::WmRButtonUp,
                             winapi::WmNcRButtonUp};
    default: return std::nullopt;
  }
}

std::optional<ReplayClick> ReplayClickOf(std::uintptr_t code) {
  switch (code) {
    case kelvo::ReplayLeft:
      return ReplayClick{1, winapi::MouseEventFLeftDown, winapi::MouseEventFLeftUp};
    case kelvo::ReplayMiddle:
      return ReplayClick{2, winapi::MouseEventFMiddleDown, winapi::MouseEventFMiddleUp};
    case kelvo::ReplayRight:
      return ReplayClick{3, winapi::MouseEventFRightDown, winapi::MouseEventFRightUp};
    default: return std::nullopt;
  }
}

}  // namespace ostrel::trigger
