#pragma once
// Key events written the way the tests read them (Press(ControlKey), Typed(u"ab"), joined with
// +), the rows of the fault tables, and readable printing of every script value when a test
// fails.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "parser/key_names.h"
#include "parser/script.h"

namespace ostrel::parser {

using KeyEvents = std::vector<KeyEvent>;

inline KeyEvents operator+(KeyEvents first, const KeyEvents& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

inline KeyEvents Down(NamedKey key) { return {{KeyEvent::Kind::VirtualKey, key.virtualKey, key.extended, false}}; }
inline KeyEvents Up(NamedKey key) { return {{KeyEvent::Kind::VirtualKey, key.virtualKey, key.extended, true}}; }
inline KeyEvents Press(NamedKey key, int times = 1) {
  KeyEvents events;
  for (int i = 0; i < times; ++i) events = events + Down(key) + Up(key);
  return events;
}
// A plain key of the main block: a letter, a digit or a punctuation key.
inline NamedKey Vk(std::uint8_t virtualKey) { return {virtualKey, false}; }
// The key held around keys.
inline KeyEvents Holding(NamedKey modifier, const KeyEvents& keys) { return Down(modifier) + keys + Up(modifier); }

// Letters, digits and blanks typed by their keys on the US layout, an upper-case letter with Shift.
inline KeyEvents Keyed(std::string_view text) {
  KeyEvents events;
  for (const char character : text) {
    if (character >= 'a' && character <= 'z') {
      events = events + Press(Vk(static_cast<std::uint8_t>(character - 'a' + 'A')));
    } else if (character >= 'A' && character <= 'Z') {
      events = events + Down(ShiftKey) + Press(Vk(static_cast<std::uint8_t>(character))) + Up(ShiftKey);
    } else {
      events = events + Press(Vk(static_cast<std::uint8_t>(character)));  // a digit, or the space bar
    }
  }
  return events;
}

// Each UTF-16 unit typed as itself, down and up: a character no key of the layout types.
inline KeyEvents Typed(std::u16string_view units) {
  KeyEvents events;
  for (const char16_t unit : units) {
    events.push_back({KeyEvent::Kind::Unicode, unit, false, false});
    events.push_back({KeyEvent::Kind::Unicode, unit, false, true});
  }
  return events;
}

// A text with a fault, where the fault is and what it says; the tests print it as its text.
struct FaultCase {
  std::string name;
  std::string text;
  std::size_t position;
  std::string message;
};
inline void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.text; }

inline void PrintTo(const KeyEvent& event, std::ostream* out) {
  if (event.kind == KeyEvent::Kind::Unicode) {
    *out << "U+" << std::hex << event.code << std::dec;
  } else {
    *out << "vk 0x" << std::hex << event.code << std::dec << (event.extended ? " ext" : "");
  }
  *out << (event.release ? " up" : " down");
}

inline void PrintTo(const SendKeys& keys, std::ostream* out) { *out << "keys " << ::testing::PrintToString(keys.events); }
inline void PrintTo(const Run& run, std::ostream* out) {
  *out << "run [" << run.target << "] [" << run.parameters << "] in [" << run.directory << "]";
}
inline void PrintTo(const WindowAction& action, std::ostream* out) { *out << "window " << static_cast<int>(action.command); }
inline void PrintTo(const Wait& wait, std::ostream* out) { *out << "wait " << wait.milliseconds; }
inline void PrintTo(const Message& message, std::ostream* out) { *out << "message [" << message.text << "] [" << message.caption << "]"; }

}  // namespace ostrel::parser
