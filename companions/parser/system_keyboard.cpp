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

}  // namespace

SystemKeyboard::SystemKeyboard() : codePage_(GetACP()) {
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
  return LayoutKey{static_cast<std::uint8_t>(scan & 0xFF), (state & 1) != 0, (state & 2) != 0, (state & 4) != 0};
}

}  // namespace ostrel::parser
