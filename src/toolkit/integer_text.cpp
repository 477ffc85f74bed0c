/*
 * Converts between integers and text. Parsing walks the text once, through blanks, sign, base
 * prefix and digits, and gives no value at the first character that does not fit. The raising
 * variant builds on it.
 */
#include "toolkit/integer_text.h"

#include <limits>

#include "toolkit/error.h"

namespace ostrel::toolkit {

namespace {

int DigitValue(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  bool hex = false;
  if (at < text.size() && text[at] == '$') {
    hex = true;
    ++at;
  } else if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
    hex = true;
    at += 2;
  }
  // A blank text, a lone sign or a bare prefix such as "$" has no digits and fails here.
  if (at == text.size()) return std::nullopt;
  // Adding negative to the decimal limit lets "-2147483648" pass while "2147483648" fails.
  const std::int64_t base = hex ? 16 : 10;
  // A hexadecimal text may spell any 32-bit pattern ($FFFFFFFF is -1); a decimal one must fit.
  const std::int64_t limit = hex ? std::int64_t{0xFFFFFFFF}
                                 : std::int64_t{std::numeric_limits<std::int32_t>::max()} + negative;
  std::int64_t value = 0;
  for (; at < text.size(); ++at) {
    const int digit = DigitValue(text[at], hex);
    if (digit < 0) return std::nullopt;
    value = value * base + digit;
    // Checked after each digit, so value stays far below the 64-bit range however long the text
    // is.
    if (value > limit) return std::nullopt;
  }
  if (hex) {
    auto pattern = static_cast<std::uint32_t>(value);
    // Unsigned negation wraps: "-$1" gives 0xFFFFFFFF, which becomes -1.
    if (negative) pattern = 0u - pattern;
    return static_cast<std::int32_t>(pattern);
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t StrToInt(std::string_view text) {
  if (auto value = TryStrToInt(text)) return *value;
  RaiseError("'", std::string(text), "' is not a valid integer value");
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

}  // namespace ostrel::toolkit
