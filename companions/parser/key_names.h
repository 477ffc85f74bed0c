#pragma once
// The named keys of a key sequence ({ENTER}, {F5}, {VOLUME_UP}, ...) and the modifier keys.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ostrel::parser {

struct NamedKey {
  std::uint8_t virtualKey = 0;
  bool extended = false;
};

// The key a brace names, its letter case not counting; none for an unknown name.
std::optional<NamedKey> FindKeyName(std::string_view name);

inline constexpr NamedKey EnterKey{0x0D, false};  // what "~" stands for
inline constexpr NamedKey ShiftKey{0x10, false};
inline constexpr NamedKey ControlKey{0x11, false};
inline constexpr NamedKey AltKey{0x12, false};
inline constexpr NamedKey WinKey{0x5B, true};  // the left Windows key

}  // namespace ostrel::parser
