#include "parser/key_names.h"

#include <array>
#include <string>

#include "parser/script_text.h"
#include "platform/winapi_numbers.h"

namespace ostrel::parser {
namespace {

struct KeyName {
  std::string_view name;
  NamedKey key;
};

// Virtual-key codes of the system. Keys that sit in the keyboard's extended set are sent as
// such, so that a program reading scan codes sees the arrow key and not the number pad's.
constexpr std::array<KeyName, 40> kKeyNames{{
    {"ENTER", {winapi::VkReturn, false}},
    {"TAB", {winapi::VkTab, false}},
    {"ESC", {winapi::VkEscape, false}},
    {"ESCAPE", {winapi::VkEscape, false}},
    {"BACKSPACE", {winapi::VkBack, false}},
    {"BS", {winapi::VkBack, false}},
    {"BKSP", {winapi::VkBack, false}},
    {"DEL", {winapi::VkDelete, true}},
    {"DELETE", {winapi::VkDelete, true}},
    {"INS", {winapi::VkInsert, true}},
    {"INSERT", {winapi::VkInsert, true}},
    {"HOME", {winapi::VkHome, true}},
    {"END", {winapi::VkEnd, true}},
    {"PGUP", {winapi::VkPrior, true}},
    {"PGDN", {winapi::VkNext, true}},
    {"UP", {winapi::VkUp, true}},
    {"DOWN", {winapi::VkDown, true}},
    {"LEFT", {winapi::VkLeft, true}},
    {"RIGHT", {winapi::VkRight, true}},
    {"SPACE", {winapi::VkSpace, false}},
    {"BREAK", {winapi::VkCancel, true}},  // Ctrl+Break's own key
    {"CAPSLOCK", {winapi::VkCapital, false}},
    {"HELP", {winapi::VkHelp, false}},
    {"NUMLOCK", {winapi::VkNumLock, true}},
    {"PRTSC", {winapi::VkSnapshot, true}},
    {"SCROLLLOCK", {winapi::VkScroll, false}},
    {"ADD", {winapi::VkAdd, false}},  // the number pad's arithmetic keys
    {"SUBTRACT", {winapi::VkSubtract, false}},
    {"MULTIPLY", {winapi::VkMultiply, false}},
    {"DIVIDE", {winapi::VkDivide, true}},
    {"VOLUME_UP", {winapi::VkVolumeUp, true}},
    {"VOLUME_DOWN", {winapi::VkVolumeDown, true}},
    {"VOLUME_MUTE", {winapi::VkVolumeMute, true}},
    {"MEDIA_NEXT", {winapi::VkMediaNextTrack, true}},
    {"MEDIA_PREV", {winapi::VkMediaPrevTrack, true}},
    {"MEDIA_STOP", {winapi::VkMediaStop, true}},
    {"MEDIA_PLAY_PAUSE", {winapi::VkMediaPlayPause, true}},
    {"BROWSER_BACK", {winapi::VkBrowserBack, true}},
    {"BROWSER_FORWARD", {winapi::VkBrowserForward, true}},
    {"BROWSER_REFRESH", {winapi::VkBrowserRefresh, true}},
}};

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
  return NamedKey{static_cast<std::uint8_t>(winapi::VkF1 + number - 1), false};
}

}  // namespace

std::optional<NamedKey> FindKeyName(std::string_view name) {
  for (const KeyName& entry : kKeyNames)
    if (EqualsIgnoringCase(name, entry.name)) return entry.key;
  return FunctionKey(name);
}

}  // namespace ostrel::parser
