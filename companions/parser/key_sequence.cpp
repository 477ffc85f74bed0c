#include "parser/key_sequence.h"

#include <algorithm>
#include <string>

#include "parser/key_names.h"
#include "parser/script_text.h"

namespace ostrel::parser {
namespace {

std::optional<NamedKey> ModifierKey(char character) {
  switch (character) {
    case '^': return ControlKey;
    case '%': return AltKey;
    case '+': return ShiftKey;
    case '#': return WinKey;
    default: return std::nullopt;
  }
}

// Deep enough for any chord, and a bound on the reader's recursion whatever the text.
constexpr int MaxGroupDepth = 16;

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

bool SameKey(const NamedKey& first, const NamedKey& second) { return first.virtualKey == second.virtualKey; }

// A recursive-descent reader over one sequence. A fault is thrown as the ParseError that
// TranslateKeySequence returns.
class Translator {
 public:
  Translator(std::string_view text, std::size_t begin, const KeyboardFacts& facts)
      : text_(text), position_(begin), facts_(facts) {}

  TranslatedKeys Translate() {
    Sequence(std::nullopt);
    return {std::move(events_), SkipBlanks(text_, position_)};
  }

 private:
  // Keys up to the end of the sequence, or up to the ")" of the group opened at groupStart.
  void Sequence(std::optional<std::size_t> groupStart) {
    for (;;) {
      if (AtSequenceEnd()) {
        if (groupStart) throw ParseError{*groupStart, "\"(\" without \")\""};
        return;
      }
      const char character = text_[position_];
      if (character == ')') {
        if (!groupStart) throw ParseError{position_, "\")\" without \"(\""};
        if (position_ == *groupStart + 1) throw ParseError{*groupStart, "an empty group"};
        ++position_;
        return;
      }
      if (ModifierKey(character)) {
        Modified();
      } else {
        Key();
      }
    }
  }

  // Modifiers, then the key or group they hold. One that an enclosing group already holds is
  // neither pressed again nor released early.
  void Modified() {
    const std::size_t start = position_;
    std::vector<NamedKey> named;
    while (position_ < text_.size()) {
      const std::optional<NamedKey> modifier = ModifierKey(text_[position_]);
      if (!modifier) break;
      if (std::any_of(named.begin(), named.end(), [&](const NamedKey& key) { return SameKey(key, *modifier); }))
        throw ParseError{position_, "the same modifier twice"};
      named.push_back(*modifier);
      ++position_;
    }
    if (AtSequenceEnd() || text_[position_] == ')') throw ParseError{start, "a modifier needs a key after it"};
    std::vector<NamedKey> pressed;
    for (const NamedKey& modifier : named) {
      if (Holds(modifier)) continue;
      Down(modifier);
      held_.push_back(modifier);
      pressed.push_back(modifier);
    }
    Key();
    for (auto modifier = pressed.rbegin(); modifier != pressed.rend(); ++modifier) {
      Up(*modifier);
      held_.erase(std::find_if(held_.begin(), held_.end(), [&](const NamedKey& key) { return SameKey(key, *modifier); }));
    }
  }

  void Key() {
    const std::size_t start = position_;
    const char character = text_[position_];
    if (character == '(') {
      if (groupDepth_ == MaxGroupDepth) throw ParseError{start, "groups nested more than 16 deep"};
      ++position_;
      ++groupDepth_;
      Sequence(start);
      --groupDepth_;
    } else if (character == '{') {
      Brace();
    } else if (character == '~') {
      ++position_;
      Press(EnterKey, 1);
    } else {
      const std::size_t length = facts_.CharacterLength(text_.substr(position_));
      position_ += length;
      Character(text_.substr(start, length), start, 1);
    }
  }

  // {NAME}, {NAME N}, {c}, {c N}. The first character after "{" always belongs to the name, so
  // that "{}}", "{{}" and "{ }" name the characters themselves.
  void Brace() {
    const std::size_t open = position_;
    const std::size_t nameStart = open + 1;
    if (nameStart >= text_.size()) throw ParseError{open, "\"{\" without \"}\""};
    const std::size_t firstLength = facts_.CharacterLength(text_.substr(nameStart));
    std::size_t scan = nameStart + firstLength;
    while (scan < text_.size() && text_[scan] != '}' && !IsBlank(text_[scan]))
      scan += facts_.CharacterLength(text_.substr(scan));
    const std::string_view name = text_.substr(nameStart, scan - nameStart);
    int count = 1;
    if (scan < text_.size() && IsBlank(text_[scan])) {
      const std::size_t digits = SkipBlanks(text_, scan);
      count = 0;
      for (scan = digits; scan < text_.size() && IsDigit(text_[scan]); ++scan)
        count = std::min(count * 10 + (text_[scan] - '0'), MaxKeyRepeat + 1);
      if (scan < text_.size() && (text_[scan] != '}' || count < 1 || count > MaxKeyRepeat))
        throw ParseError{digits, "a repeat count from 1 to 100"};
    }
    if (scan >= text_.size()) throw ParseError{open, "\"{\" without \"}\""};
    position_ = scan + 1;
    if (name.size() == firstLength) {
      Character(name, nameStart, count);
      return;
    }
    const std::optional<NamedKey> key = FindKeyName(name);
    if (!key) throw ParseError{nameStart, "unknown key name \"" + std::string(name) + "\""};
    Press(*key, count);
  }

  // A character alone is typed by the key of the layout that types it, so that a program acting
  // on keys (a single-letter shortcut) sees the key it knows; only a character that no key types
  // by itself goes as the character alone, whatever the layout. Under a modifier it must be a
  // key: the letters and digits are their own keys on every layout (an upper-case letter adds
  // Shift), any other character is looked up on the layout with the modifiers it needs.
  void Character(std::string_view character, std::size_t at, int count) {
    const std::u16string units = facts_.ToUnicode(character);
    // A byte the code page leaves undefined converts to a C1 control code, which no one types.
    if (units.empty() || (units.size() == 1 && units[0] >= 0x80 && units[0] <= 0x9F))
      throw ParseError{at, "not a character of the system's code page"};
    if (held_.empty()) {
      if (const std::optional<LayoutKey> key = TypingKeyOf(units)) {
        PressWithLayoutModifiers(*key, count);
        return;
      }
      for (int repeat = 0; repeat < count; ++repeat) {
        for (const char16_t unit : units) {
          events_.push_back({KeyEvent::Kind::Unicode, unit, false, false});
          events_.push_back({KeyEvent::Kind::Unicode, unit, false, true});
        }
      }
      return;
    }
    const std::optional<LayoutKey> key = LayoutKeyOf(character, units);
    if (!key) throw ParseError{at, "no key types \"" + std::string(character) + "\" with a modifier"};
    PressWithLayoutModifiers(*key, count);
  }

  // The key that types the character with nothing held: one that does type it (not a dead key,
  // which types nothing by itself), and not one needing Alt without Ctrl, which is a menu
  // shortcut rather than a character (Ctrl with Alt is AltGr).
  std::optional<LayoutKey> TypingKeyOf(const std::u16string& units) const {
    std::optional<LayoutKey> key = facts_.KeyFor(units);
    if (!key || !key->typesTheCharacter || (key->alt && !key->control)) return std::nullopt;
    if (key->capsLockShifts) key->shift = !key->shift;
    return key;
  }

  void PressWithLayoutModifiers(const LayoutKey& key, int count) {
    std::vector<NamedKey> extra;
    if (key.shift && !Holds(ShiftKey)) extra.push_back(ShiftKey);
    if (key.control && !Holds(ControlKey)) extra.push_back(ControlKey);
    if (key.alt && !Holds(AltKey)) extra.push_back(AltKey);
    for (const NamedKey& modifier : extra) Down(modifier);
    Press({key.virtualKey, false}, count);
    for (auto modifier = extra.rbegin(); modifier != extra.rend(); ++modifier) Up(*modifier);
  }

  std::optional<LayoutKey> LayoutKeyOf(std::string_view character, const std::u16string& units) const {
    const char first = character[0];
    if (character.size() == 1 && first >= 'a' && first <= 'z')
      return LayoutKey{static_cast<std::uint8_t>(first - 'a' + 'A'), false, false, false};
    if (character.size() == 1 && ((first >= 'A' && first <= 'Z') || IsDigit(first)))
      return LayoutKey{static_cast<std::uint8_t>(first), first >= 'A', false, false};
    return facts_.KeyFor(units);
  }

  // The end of the sequence: the end of the text or a ";", blanks before it not counting. A blank
  // found to have more sequence after it stays typed until the next non-blank.
  bool AtSequenceEnd() {
    if (position_ < typedBlanksEnd_) return false;
    const std::size_t next = SkipBlanks(text_, position_);
    if (next == text_.size() || text_[next] == ';') return true;
    typedBlanksEnd_ = next;
    return false;
  }

  bool Holds(const NamedKey& modifier) const {
    return std::any_of(held_.begin(), held_.end(), [&](const NamedKey& key) { return SameKey(key, modifier); });
  }
  void Down(const NamedKey& key) { events_.push_back({KeyEvent::Kind::VirtualKey, key.virtualKey, key.extended, false}); }
  void Up(const NamedKey& key) { events_.push_back({KeyEvent::Kind::VirtualKey, key.virtualKey, key.extended, true}); }
  void Press(const NamedKey& key, int count) {
    for (int repeat = 0; repeat < count; ++repeat) {
      Down(key);
      Up(key);
    }
  }

  std::string_view text_;
  std::size_t position_;
  std::size_t typedBlanksEnd_ = 0;
  int groupDepth_ = 0;
  const KeyboardFacts& facts_;
  std::vector<KeyEvent> events_;
  std::vector<NamedKey> held_;  // the modifiers down, in the order they went down
};

}  // namespace

std::variant<TranslatedKeys, ParseError> TranslateKeySequence(std::string_view text, std::size_t begin,
                                                          const KeyboardFacts& facts) {
  try {
    return Translator(text, begin, facts).Translate();
  } catch (const ParseError& error) {
    return error;
  }
}

}  // namespace ostrel::parser
