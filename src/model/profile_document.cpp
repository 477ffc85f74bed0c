#include "model/profile_document.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace ostrel::model {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

}  // namespace

bool IsUtf16Text(std::string_view bytes) {
  return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string FoldCase(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

std::string ProfileDocument::IndexName(std::string_view foldedSection, std::string_view foldedKey) {
  // The length prefix keeps every pair of names apart, whatever bytes they hold.
  std::string name = std::to_string(foldedSection.size());
  name += ':';
  name += foldedSection;
  name += foldedKey;
  return name;
}

ProfileDocument::Line ProfileDocument::Classify(std::string text, const std::string& currentSection) {
  Line line;
  line.text = std::move(text);
  const std::string_view trimmed = TrimBlanks(line.text);
  if (!trimmed.empty() && trimmed.front() == '[' && trimmed.find(']') != std::string_view::npos) {
    std::string_view name = trimmed.substr(1);
    name = name.substr(0, name.find(']'));
    line.kind = Kind::Section;
    line.section = FoldCase(TrimBlanks(name));
    return line;
  }
  line.section = currentSection;
  const auto equals = line.text.find('=');
  if (trimmed.empty() || trimmed.front() == ';' || equals == std::string::npos) return line;
  const std::string_view before = std::string_view(line.text).substr(0, equals);
  const std::string_view key = TrimBlanks(before);
  if (key.empty()) return line;
  line.kind = Kind::Key;
  line.keyBegin = static_cast<std::size_t>(key.data() - line.text.data());
  line.keyEnd = line.keyBegin + key.size();
  line.valueBegin = equals + 1;
  return line;
}

ProfileDocument ProfileDocument::Parse(std::string_view bytes) {
  ProfileDocument document;
  if (bytes.starts_with(Utf8Mark)) {
    document.byteOrderMark_ = true;
    bytes.remove_prefix(Utf8Mark.size());
  }
  std::string section;
  bool inSection = false;
  std::size_t start = 0;
  while (start < bytes.size()) {
    auto end = bytes.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view text = bytes.substr(start, end - start);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    Line line = Classify(std::string(text), section);
    if (line.kind == Kind::Section) {
      section = line.section;
      inSection = true;
    } else if (line.kind == Kind::Key && !inSection) {
      line.kind = Kind::Other;  // a key before any section header belongs to no section
    }
    document.lines_.push_back(std::move(line));
    start = next;
  }
  document.Reindex();
  return document;
}

void ProfileDocument::Reindex() {
  firstKeyLine_.clear();
  firstSectionLine_.clear();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    Line& line = lines_[i];
    if (line.kind == Kind::Section) {
      firstSectionLine_.try_emplace(line.section, i);
    } else if (line.kind == Kind::Key) {
      const std::string_view key(line.text.data() + line.keyBegin, line.keyEnd - line.keyBegin);
      firstKeyLine_.try_emplace(IndexName(line.section, FoldCase(key)), i);
    }
  }
}

std::string ProfileDocument::Serialise() const {
  std::size_t size = 0;
  for (const Line& line : lines_) size += line.text.size() + 2;
  std::string bytes;
  bytes.reserve(size + Utf8Mark.size());
  if (byteOrderMark_) bytes += Utf8Mark;
  for (const Line& line : lines_) {
    bytes += line.text;
    bytes += "\r\n";
  }
  return bytes;
}

std::optional<std::string_view> ProfileDocument::Find(std::string_view section, std::string_view key) const {
  const auto found = firstKeyLine_.find(IndexName(FoldCase(TrimBlanks(section)), FoldCase(TrimBlanks(key))));
  if (found == firstKeyLine_.end()) return std::nullopt;
  return lines_[found->second].Value();
}

bool ProfileDocument::Contains(std::string_view section, std::string_view key) const {
  return Find(section, key).has_value();
}

std::vector<std::string_view> ProfileDocument::KeyNames(std::string_view section) const {
  const std::string folded = FoldCase(TrimBlanks(section));
  std::vector<std::string_view> names;
  for (const Line& line : lines_) {
    if (line.kind == Kind::Key && line.section == folded) {
      names.emplace_back(line.text.data() + line.keyBegin, line.keyEnd - line.keyBegin);
    }
  }
  return names;
}

bool ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string foldedSection = FoldCase(TrimBlanks(section));
  const std::string_view trimmedKey = TrimBlanks(key);
  const auto found = firstKeyLine_.find(IndexName(foldedSection, FoldCase(trimmedKey)));
  if (found != firstKeyLine_.end()) {
    Line& line = lines_[found->second];
    if (line.Value() == value) return false;
    // The key keeps the spelling the file gave it; only the value changes.
    std::string text = line.text.substr(line.keyBegin, line.keyEnd - line.keyBegin);
    text += '=';
    text += value;
    line = Classify(std::move(text), foldedSection);
    return true;
  }

  std::string text(trimmedKey);
  text += '=';
  text += value;
  const auto header = firstSectionLine_.find(foldedSection);
  if (header == firstSectionLine_.end()) {
    std::string headerText = "[";
    headerText += TrimBlanks(section);
    headerText += ']';
    lines_.push_back(Classify(std::move(headerText), foldedSection));
    lines_.push_back(Classify(std::move(text), foldedSection));
  } else {
    // After the last key of the section's first part, so that blank lines and comments that end
    // the part stay in front of the next header.
    std::size_t insertAt = header->second + 1;
    for (std::size_t i = header->second + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i) {
      if (lines_[i].kind == Kind::Key) insertAt = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), Classify(std::move(text), foldedSection));
  }
  Reindex();
  return true;
}

bool ProfileDocument::Erase(std::string_view section, std::string_view key) {
  const std::string foldedSection = FoldCase(TrimBlanks(section));
  const std::string foldedKey = FoldCase(TrimBlanks(key));
  if (!firstKeyLine_.contains(IndexName(foldedSection, foldedKey))) return false;
  std::erase_if(lines_, [&](const Line& line) {
    return line.kind == Kind::Key && line.section == foldedSection &&
           FoldCase(std::string_view(line.text).substr(line.keyBegin, line.keyEnd - line.keyBegin)) == foldedKey;
  });
  Reindex();
  return true;
}

bool ProfileDocument::ReplaceKeys(std::string_view section,
                                  const std::vector<std::pair<std::string, std::string>>& keys) {
  const std::string foldedSection = FoldCase(TrimBlanks(section));
  const auto header = firstSectionLine_.find(foldedSection);
  if (header == firstSectionLine_.end() && keys.empty()) return false;
  std::vector<Line> added;
  added.reserve(keys.size());
  for (const auto& [key, value] : keys) {
    std::string text(TrimBlanks(key));
    text += '=';
    text += value;
    added.push_back(Classify(std::move(text), foldedSection));
  }
  std::vector<Line> lines;
  lines.reserve(lines_.size() + added.size());
  if (header == firstSectionLine_.end()) {
    lines = lines_;
    std::string headerText = "[";
    headerText += TrimBlanks(section);
    headerText += ']';
    lines.push_back(Classify(std::move(headerText), foldedSection));
  }
  // The new lines go where the first part's first key stood, or right after its header.
  std::size_t insertAt = header == firstSectionLine_.end() ? lines.size() : std::string::npos;
  bool inFirstPart = false;
  for (std::size_t i = 0; header != firstSectionLine_.end() && i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (i == header->second) {
      inFirstPart = true;
      lines.push_back(line);
      continue;
    }
    if (line.kind == Kind::Section) inFirstPart = false;
    if (line.kind == Kind::Key && line.section == foldedSection) {
      if (inFirstPart && insertAt == std::string::npos) insertAt = lines.size();
      continue;
    }
    lines.push_back(line);
  }
  if (insertAt == std::string::npos) insertAt = header->second + 1;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::make_move_iterator(added.begin()),
               std::make_move_iterator(added.end()));
  const bool changed = lines.size() != lines_.size() ||
                       !std::equal(lines.begin(), lines.end(), lines_.begin(),
                                   [](const Line& a, const Line& b) { return a.text == b.text; });
  if (!changed) return false;
  lines_ = std::move(lines);
  Reindex();
  return true;
}

}  // namespace ostrel::model
