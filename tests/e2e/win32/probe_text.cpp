/*
 * Converts between the UTF-16 of windows and the command line and the UTF-8 of records, and puts
 * control characters into a form that fits one field. EscapeField escapes while the text is still
 * UTF-16 and then hands it to ToUtf8; UnescapeArgument works the other way on UTF-16 alone. The
 * functions keep no state.
 */
#include "probe_text.h"

#include <windows.h>

namespace ostrel::e2e {

std::string ToUtf8(std::wstring_view text) {
  // The conversion call treats a length of 0 as an error, so empty text is answered here.
  // Otherwise the first call measures and the second fills; with an explicit length no terminating
  // zero is counted.
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
                      nullptr, nullptr);
  return result;
}

std::wstring FromUtf8(std::string_view text) {
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring result(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size);
  return result;
}

std::string EscapeField(std::wstring_view text) {
  std::wstring escaped;
  escaped.reserve(text.size());
  for (const wchar_t c : text) {
    switch (c) {
      // Escaping the backslash itself keeps the result reversible: a tab becomes \t, while a typed
      // backslash and t become \\t.
      case L'\\': escaped += L"\\\\"; break;
      case L'\t': escaped += L"\\t"; break;
      case L'\n': escaped += L"\\n"; break;
      case L'\r': escaped += L"\\r"; break;
      default: escaped += c;
    }
  }
  return ToUtf8(escaped);
}

namespace {

int HexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

}  // namespace

std::wstring UnescapeArgument(std::wstring_view text) {
  std::wstring result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and stays as it is.
    if (text[i] != L'\\' || i + 1 == text.size()) {
      result += text[i];
      continue;
    }
    const wchar_t next = text[++i];
    switch (next) {
      case L'\\': result += L'\\'; break;
      case L't': result += L'\t'; break;
      case L'n': result += L'\n'; break;
      case L'r': result += L'\r'; break;
      case L'u': {
        int value = 0;
        bool valid = i + 4 < text.size();
        for (std::size_t k = 1; valid && k <= 4; ++k) {
          const int digit = HexValue(text[i + k]);
          valid = digit >= 0;
          value = value * 16 + digit;
        }
        if (valid) {
          result += static_cast<wchar_t>(value);
          i += 4;
        } else {
          result += L"\\u";
        }
        break;
      }
      // Unknown escapes keep their backslash, so C:\dir passes unchanged, but C:\temp must be
      // given as C:\\temp.
      default: result += L'\\'; result += next;
    }
  }
  return result;
}

}  // namespace ostrel::e2e
