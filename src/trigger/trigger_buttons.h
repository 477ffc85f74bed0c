#pragma once
// The tables of the trigger: the window messages of each trigger button's press and release, and
// the replay requests (kelvo/hook_protocol.h) with the synthetic input that answers each.
#include <cstdint>
#include <optional>

#include "kelvo/hook_protocol.h"

namespace ostrel::trigger {

// The press and release of one button in a window's client and non-client area.
struct TriggerMessages {
  std::uint32_t TriggerDown = 0;
  std::uint32_t TriggerNcDown = 0;
  std::uint32_t TriggerUp = 0;
  std::uint32_t TriggerNcUp = 0;
  friend bool operator==(const TriggerMessages&, const TriggerMessages&) = default;
};

// Button 1 left, 2 middle, 3 right; nothing for any other value.
std::optional<TriggerMessages> TriggerMessagesOf(std::int32_t button);

// A click to inject again: the button's number and its mouse_event flags.
struct ReplayClick {
  std::uint8_t button = 0;
  std::uint32_t downFlags = 0;
  std::uint32_t upFlags = 0;
};

// The click a replay code asks for; nothing for any other code.
std::optional<ReplayClick> ReplayClickOf(std::uintptr_t code);

}  // namespace ostrel::trigger
