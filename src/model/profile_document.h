#pragma once
// The lines of a profile file and where its sections and keys are. Every line is kept as it was
// read (other sections, comments, unknown keys, their order); only a line that a change names is
// replaced, added or removed. Lines are written back with CR LF. A UTF-8 byte-order mark at the
// start is no part of the first line, and is written back in front of it.
//
// Names of sections and keys compare without regard to the case of A to Z and without the blanks
// and tabs around them. A line whose first character (after blanks) is "[" opens the section named
// up to the next "]"; without a "]" it opens none. A key belongs to the section whose header comes last before it; a section
// that is opened more than once holds the keys of all its parts, the first line of a name winning.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ostrel::model {

class ProfileDocument {
 public:
  ProfileDocument() = default;
  // Splits at LF; a CR just before an LF, or at the very end, belongs to the line ending.
  static ProfileDocument Parse(std::string_view bytes);
  std::string Serialise() const;

  // The text after the "=" of the key's first line, untouched; nothing when the key is not there.
  // The view lasts until the document changes.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  bool Contains(std::string_view section, std::string_view key) const;
  // The names of the section's keys as the file spells them (trimmed), in file order.
  std::vector<std::string_view> KeyNames(std::string_view section) const;

  // Sets the key's value: replaces the first line of the key, or adds a line after the last key
  // of the section, or adds the section at the end. Returns whether the document changed.
  bool Set(std::string_view section, std::string_view key, std::string_view value);
  // Removes every line of the key. Returns whether the document changed.
  bool Erase(std::string_view section, std::string_view key);
  // Makes `keys` (name, value) the section's keys, in that order: every key line of the section
  // goes, in all its parts, and the new lines stand where its first part's keys began (or after
  // its header; a missing section is added at the end). Other lines of the section stay.
  // Returns whether the document changed.
  bool ReplaceKeys(std::string_view section, const std::vector<std::pair<std::string, std::string>>& keys);

 private:
  enum class Kind { Other, Section, Key };
  struct Line {
    std::string text;
    Kind kind = Kind::Other;
    std::string section;  // folded name: of the header itself, or of the section a key belongs to
    std::size_t keyBegin = 0;
    std::size_t keyEnd = 0;
    std::size_t valueBegin = 0;  // just after the "="
    std::string_view Value() const { return std::string_view(text).substr(valueBegin); }
  };

  static Line Classify(std::string text, const std::string& currentSection);
  static std::string IndexName(std::string_view foldedSection, std::string_view foldedKey);
  void Reindex();

  bool byteOrderMark_ = false;  // the file began with the UTF-8 mark
  std::vector<Line> lines_;
  std::unordered_map<std::string, std::size_t> firstKeyLine_;
  std::unordered_map<std::string, std::size_t> firstSectionLine_;
};

// Whether the bytes are UTF-16 text (they begin with its byte-order mark): no 8-bit line of them
// can be read or written.
bool IsUtf16Text(std::string_view bytes);
// Blanks and tabs off both ends.
std::string_view TrimBlanks(std::string_view text);
// The letters A to Z turned to a to z; every other byte unchanged.
std::string FoldCase(std::string_view text);

}  // namespace ostrel::model
