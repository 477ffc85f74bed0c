/*
 * Turns text into 32-bit numbers, gathering digits in 64 bits and giving up at the first bad
 * character or excess. ParseStoreInteger picks the notation by prefix and falls back to decimal.
 */
#include "model/whole_number.h"

namespace ostrel::model {

namespace {

std::optional<std::int32_t> ParseHexadecimal(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    std::uint64_t digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<std::uint64_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<std::uint64_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<std::uint64_t>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
    value = value * 16 + digit;
    // Tested after every digit, so value stays small enough that the next multiplication cannot
    // overflow, however long the text.
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace

std::optional<std::int32_t> ParseDecimalInteger(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // One past the largest positive value is let through until the sign is applied: "-2147483648"
    // is taken, while "2147483648" fails the test below.
    if (value > std::int64_t{0x80000000}) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 0x7FFFFFFF) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ParseStoreInteger(std::string_view text) {
  // A bare "0x" falls through to the decimal read, which refuses the "x".
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    return ParseHexadecimal(text.substr(2));
  }
  if (!text.empty() && text.front() == '$') return ParseHexadecimal(text.substr(1));
  return ParseDecimalInteger(text);
}

}  // namespace ostrel::model
