#pragma once
// Text conversions of the probe: the program's controls hold UTF-16 text, the probe's records
// are UTF-8, one record per line with tab-separated fields.
#include <string>
#include <string_view>

namespace ostrel::e2e {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

// A field never holds a raw tab or line break, so a record always splits cleanly: backslash,
// tab, line feed and carriage return are written as \\, \t, \n and \r.
std::string EscapeField(std::wstring_view text);

// The reverse of EscapeField for texts given on the command line, plus \uXXXX for any UTF-16
// unit, so that a caller can pass non-ASCII text whatever the console's code page.
std::wstring UnescapeArgument(std::wstring_view text);

}  // namespace ostrel::e2e
