/*
 * Converts in two passes, one to measure and one to fill a string of exactly that length.
 */
#include "platform/win32/wide_text.h"

#include "platform/win32/windows_api.h"

namespace ostrel::platform::win32 {

std::wstring Utf8ToWide(const std::string& utf8) {
  // MultiByteToWideChar rejects a length of zero, so empty text returns before the call.
  if (utf8.empty()) return {};
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                           nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

}  // namespace ostrel::platform::win32
