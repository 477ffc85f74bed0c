#pragma once
// The system's ANSI code page and the keyboard layout of the window in front, which the keys of
// a script go to.
#include <windows.h>

#include "parser/keyboard_facts.h"

namespace ostrel::parser {

class SystemKeyboard : public KeyboardFacts {
 public:
  SystemKeyboard();

  std::size_t CharacterLength(std::string_view text) const override;
  std::u16string ToUnicode(std::string_view character) const override;
  std::optional<LayoutKey> KeyFor(std::u16string_view character) const override;

 private:
  UINT codePage_;
  HKL layout_;
  bool capsLockOn_;
};

}  // namespace ostrel::parser
