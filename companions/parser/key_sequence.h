#pragma once
// The key-sequence translator: the text of a keys statement, in the notation
//   ^ Ctrl, % Alt, + Shift, # Win   before a key or a parenthesised group, held around it
//   {NAME} a named key, {NAME N} or {c N} repeated N times (1 to 100), {c} the character c
//   ~ Enter; any other character typed by the layout's key for it (with the Shift or AltGr it
//   needs there), or as the character itself when no key of the layout types it
// turned into the key events that type it, every modifier it presses released again.
#include <cstddef>
#include <string_view>
#include <variant>
#include <vector>

#include "parser/keyboard_facts.h"
#include "parser/script.h"

namespace ostrel::parser {

struct TranslatedKeys {
  std::vector<KeyEvent> events;
  std::size_t end = 0;  // where the sequence stopped: the ";" that ends the statement, or the end
};

// Reads the sequence that starts at begin in text and runs to the first ";" outside braces or to the
// end of text; blanks just before that end are not typed. Errors carry positions in text.
std::variant<TranslatedKeys, ParseError> TranslateKeySequence(std::string_view text, std::size_t begin,
                                                          const KeyboardFacts& facts);

}  // namespace ostrel::parser
