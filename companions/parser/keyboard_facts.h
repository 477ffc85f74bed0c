#pragma once
// What the meaning of a key sequence depends on in the system: the ANSI code page its bytes are
// written in, and the keyboard layout of the window the keys go to. The Win32 side asks the
// system; the tests, the fuzz target and the benchmark use a fixed keyboard.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel::parser {

// The key that types a character on a layout, and the modifiers it needs for that.
struct LayoutKey {
  std::uint8_t virtualKey = 0;
  bool shift = false;
  bool control = false;
  bool alt = false;
  // Pressed with these modifiers the key types the character. Not so for a dead key, which only
  // marks an accent for the next key, nor where the system's translation of the key disagrees
  // with the layout's table (seen under Wine when its keyboard is not the X server's).
  bool typesTheCharacter = true;
  // Caps Lock is on and turns this key's letter into its other case: typed without a modifier,
  // the key needs the opposite Shift.
  bool capsLockShifts = false;
  friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
};

class KeyboardFacts {
 public:
  virtual ~KeyboardFacts() = default;
  // The bytes of the character that text (not empty) begins with: 1 in a single-byte code
  // page, more for a lead byte of a multi-byte one; never more than text holds.
  virtual std::size_t CharacterLength(std::string_view text) const = 0;
  // The UTF-16 units of one character of the code page; empty when it is none.
  virtual std::u16string ToUnicode(std::string_view character) const = 0;
  // The layout's key for a character (one UTF-16 unit or a pair); none when it has no key.
  virtual std::optional<LayoutKey> KeyFor(std::u16string_view character) const = 0;
};

}  // namespace ostrel::parser
