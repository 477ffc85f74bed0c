#include "parser/key_names.h"

#include <array>
#include <string>

#include "parser/script_text.h"

namespace ostrel::parser {
namespace {

struct KeyName {
  std::string_view name;
  NamedKey key;
};

// Virtual-key codes of the system. Keys that sit in the keyboard's extended set are sent as
// such, so that a program reading scan codes sees the arrow key and not the number pad's.
constexpr std::array<KeyName, 40> kKeyNames{{
    {"ENTER", {0x0D, false}},
    {"TAB", {0x09, false}},
    {"ESC", {0x1B, false}},
    {"ESCAPE", {0x1B, false}},
    {"BACKSPACE", {0x08, false}},
    {"BS", {0x08, false}},
    {"BKSP", {0x08, false}},
    {"DEL", {0x2E, true}},
    {"DELETE", {0x2E, true}},
    {"INS", {0x2D, true}},
    {"INSERT", {0x2D, true}},
    {"HOME", {0x24, true}},
    {"END", {0x23, true}},
    {"PGUP", {0x21, true}},
    {"PGDN", {0x22, true}},
    {"UP", {0x26, true}},
    {"DOWN", {0x28, true}},
    {"LEFT", {0x25, true}},
    {"RIGHT", {0x27, true}},
    {"SPACE", {0x20, false}},
    {"BREAK", {0x03, true}},  // Ctrl+Break's own key
    {"CAPSLOCK", {0x14, false}},
    {"HELP", {0x2F, false}},
    {"NUMLOCK", {0x90, true}},
    {"PRTSC", {0x2C, true}},
    {"SCROLLLOCK", {0x91, false}},
    {"ADD", {0x6B, false}},  // the number pad's arithmetic keys
    {"SUBTRACT", {0x6D, false}},
    {"MULTIPLY", {0x6A, false}},
    {"DIVIDE", {0x6F, true}},
    {"VOLUME_UP", {0xAF, true}},
    {"VOLUME_DOWN", {0xAE, true}},
    {"VOLUME_MUTE", {0xAD, true}},
    {"MEDIA_NEXT", {0xB0, true}},
    {"MEDIA_PREV", {0xB1, true}},
    {"MEDIA_STOP", {0xB2, true}},
    {"MEDIA_PLAY_PAUSE", {0xB3, true}},
    {"BROWSER_BACK", {0xA6, true}},
    {"BROWSER_FORWARD", {0xA7, true}},
    {"BROWSER_REFRESH", {0xA8, true}},
}};

constexpr std::uint8_t kF1 = 0x70;
constexpr int kFunctionKeys = 24;

// F1 to F24: the number after the F, without leading zeros.
std::optional<NamedKey> FunctionKey(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || (name[0] != 'F' && name[0] != 'f') || name[1] == '0') return std::nullopt;
  int number = 0;
  for (const char digit : name.substr(1)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + (digit - '0');
  }
  if (number < 1 || number > kFunctionKeys) return std::nullopt;
  return NamedKey{static_cast<std::uint8_t>(kF1 + number - 1), false};
}

}  // namespace

std::optional<NamedKey> FindKeyName(std::string_view name) {
  for (const KeyName& entry : kKeyNames)
    if (EqualsIgnoringCase(name, entry.name)) return entry.key;
  return FunctionKey(name);
}

}  // namespace ostrel::parser
