#pragma once
// The two kinds of text the peers hand to the system: the program's own texts (captions, hints,
// menu items, titles) are UTF-8 and go through the wide API, so Russian reads right whatever the
// system code page; user data (list, combo and edit texts) are 8-bit bytes in the system code
// page and go through the ANSI calls byte for byte.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/win32/windows_api.h"

namespace ostrel::toolkit::win32 {

std::wstring Utf8ToWide(std::string_view utf8);

// Text in the system code page, or nothing when it holds a character the code page cannot
// (no '?' and no look-alike letter in its place). A double-byte code page gives two bytes for
// some characters.
std::optional<std::string> ToCodePage(std::wstring_view text);
std::wstring CodePageToWide(std::string_view text);
// 8-bit user data as UTF-8, for the toolkit's own texts that quote it.
std::string CodePageToUtf8(std::string_view text);

// The window's text as the wide API gives it.
std::wstring WideWindowText(HWND window);

// A character typed into one of the toolkit's windows (WM_CHAR, UTF-16) goes through the
// toolkit's key press as one byte of the system code page (press answers what is left of it, 0
// for nothing). Answers the character for the native procedure, or nothing when the key press
// used it up or the code page lacks it: a user-data field holds only what the code page can. A
// character of two bytes (a double-byte code page) passes without a key press.
std::optional<WPARAM> FilterTypedCharacter(WPARAM typed, const std::function<char(char)>& press);

}  // namespace ostrel::toolkit::win32
