#pragma once
// The two kinds of text the peers hand to the system: the program's own texts (captions, hints,
// menu items, titles) are UTF-8 and go through the wide API, so Russian reads right whatever the
// system code page; user data (list, combo and edit texts) are 8-bit bytes in the system code
// page and go through the ANSI calls byte for byte.
#include <string>
#include <string_view>

#include "toolkit/win32/windows_api.h"

namespace ostrel::toolkit::win32 {

std::wstring Utf8ToWide(std::string_view utf8);

// The window's text as 8-bit bytes in the system code page (GetWindowTextA).
std::string AnsiWindowText(HWND window);

// A typed character (WM_CHAR, UTF-16) as the 8-bit character of the system code page, and back.
// A character the code page cannot show becomes '?', as the ANSI calls do.
char WideCharToAnsi(wchar_t character);
wchar_t AnsiCharToWide(char character);

}  // namespace ostrel::toolkit::win32
