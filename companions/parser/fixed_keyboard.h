#pragma once
// A keyboard that asks nothing of the system, for the tests, the fuzz target and the benchmark:
// the US layout over a single-byte code page whose bytes are the first 256 Unicode characters
// (ISO 8859-1). Made multi-byte, the bytes 0x81 to 0x9F lead two-byte characters, as in the
// code page of Japanese Windows, so that the second byte can be any byte, "\" or "}" included;
// such a character is the one UTF-16 unit lead * 256 + second byte.
#include "parser/keyboard_facts.h"

namespace ostrel::parser {

class FixedKeyboard : public KeyboardFacts {
 public:
  explicit FixedKeyboard(bool multiByte = false) : multiByte_(multiByte) {}

  std::size_t CharacterLength(std::string_view text) const override;
  std::u16string ToUnicode(std::string_view character) const override;
  std::optional<LayoutKey> KeyFor(std::u16string_view character) const override;

 private:
  bool IsLeadByte(unsigned char byte) const { return multiByte_ && byte >= 0x81 && byte <= 0x9F; }

  bool multiByte_;
};

}  // namespace ostrel::parser
