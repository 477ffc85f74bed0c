#pragma once
// Whole numbers in texts, as the toolkit converts them (the scale field, the store's numbers).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel::toolkit {

// Accepts leading blanks, an optional sign, then decimal digits, or hexadecimal digits after "$",
// "0x" or "0X"; nothing may follow. The value must fit a signed 32-bit integer. nullopt otherwise.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// TryStrToInt, raising Error("'<text>' is not a valid integer value") when it fails; text is
// user data (8-bit), converted to UTF-8 when the error box shows it.
std::int32_t StrToInt(std::string_view text);

std::string IntToStr(std::int64_t value);

}  // namespace ostrel::toolkit
