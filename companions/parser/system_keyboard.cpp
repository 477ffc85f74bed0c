#include "parser/system_keyboard.h"

namespace ostrel::parser {
namespace {

// The bytes of a UTF-8 sequence by its first byte; 1 for a byte that starts none, which then
// fails to convert.
std::size_t Utf8Length(unsigned char first) {
  if (first >= 0xC2 && first <= 0xDF) return 2;
  if (first >= 0xE0 && first <= 0xEF) return 3;
  if (first >= 0xF0 && first <= 0xF4) return 4;
  return 1;
}

// Whether the key with these modifiers types exactly the character, as the system translates it.
// A dead key answers ToUnicodeEx with -1 and leaves its accent pending in the thread's keyboard
// state; pressing it once more types the accent and clears what it left.
bool TypesTheCharacter(UINT virtualKey, bool shift, bool control, bool alt, HKL layout, std::u16string_view character) {
  BYTE state[256] = {};
  if (shift) state[VK_SHIFT] = 0x80;
  if (control) state[VK_CONTROL] = 0x80;
  if (alt) state[VK_MENU] = 0x80;
  const UINT scan = MapVirtualKeyExW(virtualKey, MAPVK_VK_TO_VSC, layout);
  wchar_t typed[8];
  constexpr UINT kKeepKeyboardState = 0x4;  // honoured from Windows 10 1607 on
  const int count = ToUnicodeEx(virtualKey, scan, state, typed, 8, kKeepKeyboardState, layout);
  if (count >= 0)
    return static_cast<std::size_t>(count) == character.size() &&
           std::u16string_view(reinterpret_cast<const char16_t*>(typed), character.size()) == character;
  for (int again = 0; again < 2 && ToUnicodeEx(virtualKey, scan, state, typed, 8, 0, layout) < 0; ++again) {
  }
  return false;
}

}  // namespace

SystemKeyboard::SystemKeyboard() : codePage_(GetACP()), capsLockOn_((GetKeyState(VK_CAPITAL) & 1) != 0) {
  // Layouts are per thread: the one that counts is the thread's that owns the window in front.
  const HWND foreground = GetForegroundWindow();
  layout_ = GetKeyboardLayout(foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0);
}

std::size_t SystemKeyboard::CharacterLength(std::string_view text) const {
  const auto first = static_cast<unsigned char>(text[0]);
  std::size_t length = 1;
  if (codePage_ == CP_UTF8) {
    length = Utf8Length(first);
  } else if (IsDBCSLeadByteEx(codePage_, first)) {
    length = 2;
  }
  return length < text.size() ? length : text.size();
}

std::u16string SystemKeyboard::ToUnicode(std::string_view character) const {
  wchar_t units[4];
  const int count = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, character.data(),
                                        static_cast<int>(character.size()), units, 4);
  if (count <= 0) return {};
  return std::u16string(units, units + count);
}

std::optional<LayoutKey> SystemKeyboard::KeyFor(std::u16string_view character) const {
  if (character.size() != 1) return std::nullopt;
  const SHORT scan = VkKeyScanExW(static_cast<wchar_t>(character[0]), layout_);
  if (scan == -1) return std::nullopt;
  const unsigned state = static_cast<unsigned>(scan) >> 8 & 0xFF;
  if (state & ~0x7u) return std::nullopt;  // a key that needs more than Shift, Ctrl and Alt
  LayoutKey key{static_cast<std::uint8_t>(scan & 0xFF), (state & 1) != 0, (state & 2) != 0, (state & 4) != 0};
  key.typesTheCharacter = TypesTheCharacter(key.virtualKey, key.shift, key.control, key.alt, layout_, character);
  // Caps Lock turns a letter into the other case of the same key: a letter whose other case is
  // that key with the other Shift.
  const wchar_t letter = static_cast<wchar_t>(character[0]);
  if (capsLockOn_ && IsCharAlphaW(letter) && (state & ~1u) == 0) {
    wchar_t other = letter;
    if (IsCharUpperW(letter)) {
      CharLowerBuffW(&other, 1);
    } else {
      CharUpperBuffW(&other, 1);
    }
    const SHORT otherScan = other != letter ? VkKeyScanExW(other, layout_) : -1;
    key.capsLockShifts = otherScan != -1 && (otherScan & 0xFF) == (scan & 0xFF) &&
                         ((static_cast<unsigned>(otherScan) >> 8 & 0xFF) ^ state) == 1;
  }
  return key;
}

}  // namespace ostrel::parser
