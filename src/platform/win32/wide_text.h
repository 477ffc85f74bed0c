#pragma once
// The program's own texts are UTF-8 in the code and go to the wide API as UTF-16.
#include <string>

namespace ostrel::platform::win32 {

// Invalid UTF-8 sequences become U+FFFD, as MultiByteToWideChar makes them.
std::wstring Utf8ToWide(const std::string& utf8);

}  // namespace ostrel::platform::win32
