#pragma once
// Small tests on the bytes of a script that the statement parser and the key-sequence translator
// share. Only ASCII bytes have a meaning in the language, so they are safe in any code page.
#include <cstddef>
#include <string_view>

namespace ostrel::parser {

inline bool IsBlank(char character) { return character == ' ' || character == '\t'; }

inline char LowerAscii(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

// Statement names, window actions and key names compare with the letters A to Z in either case.
inline bool EqualsIgnoringCase(std::string_view first, std::string_view second) {
  if (first.size() != second.size()) return false;
  for (std::size_t i = 0; i < first.size(); ++i)
    if (LowerAscii(first[i]) != LowerAscii(second[i])) return false;
  return true;
}

// The first position at or after from that is not a blank.
inline std::size_t SkipBlanks(std::string_view text, std::size_t from) {
  while (from < text.size() && IsBlank(text[from])) ++from;
  return from;
}

}  // namespace ostrel::parser
