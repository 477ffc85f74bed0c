#include "toolkit/win32/text_encoding.h"

namespace ostrel::toolkit::win32 {

std::wstring Utf8ToWide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string AnsiWindowText(HWND window) {
  const int length = GetWindowTextLengthA(window);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const int copied = GetWindowTextA(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

char WideCharToAnsi(wchar_t character) {
  char ansi = '?';
  WideCharToMultiByte(CP_ACP, 0, &character, 1, &ansi, 1, nullptr, nullptr);
  return ansi;
}

wchar_t AnsiCharToWide(char character) {
  wchar_t wide = L'?';
  MultiByteToWideChar(CP_ACP, 0, &character, 1, &wide, 1);
  return wide;
}

}  // namespace ostrel::toolkit::win32
