#pragma once
// The named keys of a key sequence ({ENTER}, {F5}, {VOLUME_UP}, ...) and the modifier keys.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/winapi_numbers.h"

namespace ostrel::parser {

struct NamedKey {
  std::uint8_t virtualKey = 0;
  bool extended = false;
};

// The key a brace names, its letter case not counting; none for an unknown name.
std::optional<NamedKey> FindKeyName(std::string_view name);

inline constexpr NamedKey EnterKey{winapi::VkReturn, false};  // what "~" stands for
inline constexpr NamedKey ShiftKey{winapi::VkShift, false};
inline constexpr NamedKey ControlKey{winapi::VkControl, false};
inline constexpr NamedKey AltKey{winapi::VkMenu, false};
inline constexpr NamedKey WinKey{winapi::VkLWin, true};  // the left Windows key

}  // namespace ostrel::parser
