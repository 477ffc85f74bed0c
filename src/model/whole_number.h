#pragma once
// Conversions of text to 32-bit whole numbers, as the store and the toolkit make them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ostrel::model {

// The store's whole-number read: "0x"/"0X" followed by hexadecimal digits (when the text is longer
// than two characters), "$" followed by hexadecimal digits, or a decimal number with an optional
// sign. Hexadecimal gives the 32-bit pattern ("0xFFFFFFFF" is -1). Anything else is no number.
std::optional<std::int32_t> ParseStoreInteger(std::string_view text);

// A decimal whole number with an optional sign, within 32 bits; anything else is no number.
std::optional<std::int32_t> ParseDecimalInteger(std::string_view text);

}  // namespace ostrel::model
