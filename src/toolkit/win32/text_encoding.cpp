/*
 * Converts text between UTF-16, UTF-8 and the system code page, and runs typed characters through
 * a key press that works on single bytes. Conversions measure first, then fill a buffer of that
 * length; empty input returns early because the API fails on a source length of zero. The
 * conversion into the code page is strict and can answer nothing, which is how the typed-character
 * filter refuses a character.
 */
#include "toolkit/win32/text_encoding.h"

namespace ostrel::toolkit::win32 {

namespace {

std::wstring ToWide(UINT codePage, std::string_view text) {
  if (text.empty()) return {};
  // Passing the size lets a view without a terminator through and keeps the terminator out of the
  // measured length.
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
  return wide;
}

}  // namespace

std::wstring Utf8ToWide(std::string_view utf8) { return ToWide(CP_UTF8, utf8); }

std::wstring CodePageToWide(std::string_view text) { return ToWide(CP_ACP, text); }

std::optional<std::string> ToCodePage(std::wstring_view text) {
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  // A UTF-8 code page holds everything and takes neither the flag nor the default-used report.
  const bool utf8 = GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* reportDefault = utf8 ? nullptr : &usedDefault;
  const int length =
      WideCharToMultiByte(CP_ACP, flags, text.data(), size, nullptr, 0, nullptr, reportDefault);
  // The measuring call already reports a replaced character, so such a text is refused before a
  // buffer is made for it.
  if (length <= 0 || usedDefault) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, flags, text.data(), size, bytes.data(), length, nullptr,
                      reportDefault);
  // A character that reads back as another one is not held either.
  if (usedDefault || CodePageToWide(bytes) != text) return std::nullopt;
  return bytes;
}

std::string CodePageToUtf8(std::string_view text) {
  const std::wstring wide = CodePageToWide(text);
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::wstring WideWindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  // The buffer has one extra place for the terminator GetWindowTextW writes. Cutting to the copied
  // count drops it, and also covers a text that became shorter after it was measured.
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

std::optional<WPARAM> FilterTypedCharacter(WPARAM typed,
                                           const std::function<char(char)>& press) {
  const wchar_t character = static_cast<wchar_t>(typed);
  const std::optional<std::string> bytes = ToCodePage(std::wstring_view(&character, 1));
  if (!bytes) return std::nullopt;
  if (bytes->size() != 1) return typed;
  const char left = press((*bytes)[0]);
  if (left == '\0') return std::nullopt;
  if (left == (*bytes)[0]) return typed;
  // The byte that press answers goes back to UTF-16 for the native procedure. With code page 1251,
  // a typed U+0444 is byte 0xF4; if press answers 0xD4, the result is U+0424.
  const std::wstring wide = CodePageToWide(std::string_view(&left, 1));
  return wide.size() == 1 ? static_cast<WPARAM>(wide[0]) : typed;
}

}  // namespace ostrel::toolkit::win32
