/*
 * Gives one handler a view of Gesture.ini in which its own changes show at once but reach the file
 * together. The first change, or HoldFile, copies the document, and reads then come from that
 * copy. Each change is applied to the copy and also queued; Close drops the copy, replays the
 * queue over the current document and writes once. The destructor closes too, unless an exception
 * is unwinding the handler.
 */
#include "model/gesture_store.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "model/whole_number.h"

namespace ostrel::model {

namespace {

constexpr std::string_view CanonicalFileName = "Gesture.ini";

// The name without a ".\" or "./" in front, or empty when it has another directory part.
std::string_view BareName(std::string_view name) {
  // Both "Gesture.ini" and ".\gesture.INI" pass, while "..\Gesture.ini" keeps a separator and
  // gives the empty name, which StorePath refuses.
  if (name.starts_with(".\\") || name.starts_with("./")) name.remove_prefix(2);
  if (name.find_first_of("\\/:") != std::string_view::npos) return {};
  return name;
}

std::filesystem::path StorePath(const std::string& fileName, std::filesystem::path directory) {
  if (FoldCase(BareName(fileName)) != FoldCase(CanonicalFileName)) {
    throw std::invalid_argument("not a name of the gesture store: " + fileName);
  }
  directory /= CanonicalFileName;
  return directory;
}

std::string ReadValueText(std::string_view raw) { return GestureStore::ValueAsRead(raw); }

// The decimal text of a catalogue key: digits without a leading zero, at most `last`.
std::optional<std::int32_t> KeyNumber(std::string_view name, std::int32_t last) {
  // Only the spelling std::to_string gives is accepted, since callers look the key up by its
  // number: with `last` 3, "2" counts, but "02", "+2" and "4" do not.
  if (name.empty() || name.front() == '0' || name.front() == '+' || name.front() == '-') return std::nullopt;
  const auto number = ParseDecimalInteger(name);
  if (!number || *number > last) return std::nullopt;
  return number;
}

}  // namespace

// The path is computed from the fileName_ member, so that member has to be declared before file_.
GestureStore::GestureStore(std::string fileName, std::filesystem::path programDirectory)
    : fileName_(std::move(fileName)), file_(StorePath(fileName_, std::move(programDirectory))) {}

// The queue is taken out of the source, so its destructor has nothing to write a second time.
GestureStore::GestureStore(GestureStore&& other) noexcept
    : fileName_(std::move(other.fileName_)),
      file_(std::move(other.file_)),
      pending_(std::exchange(other.pending_, {})),
      changed_(std::exchange(other.changed_, std::nullopt)),
      exceptionsAtOpen_(other.exceptionsAtOpen_) {}

// May throw, so that a refused write reaches the handler. When more exceptions are in flight than
// at opening, the handler failed: its queued changes are dropped, and a second throw, which would
// end the program, is avoided.
GestureStore::~GestureStore() noexcept(false) {
  if (std::uncaught_exceptions() > exceptionsAtOpen_) return;
  Close();
}

void GestureStore::RaiseWriteError() const { throw StoreError("Unable to write to " + fileName_); }

void GestureStore::CheckValue(std::string_view value) const {
  // The explicit length 3 keeps the NUL in the searched set; without it the text would end before
  // the NUL.
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
    throw StoreError("Unable to write to " + fileName_ + "\r\nA text with a line break or a NUL character cannot be stored.");
  }
  if (value.size() > MaxReadLength) {
    throw StoreError("Unable to write to " + fileName_ + "\r\nA text longer than " + std::to_string(MaxReadLength) +
                     " characters cannot be stored.");
  }
}

std::string GestureStore::ValueAsRead(std::string_view spelled, bool whole) {
  std::string_view value = TrimBlanks(spelled);
  // One matching pair of quotes is removed, so blanks inside it survive; a lone quote or an
  // unmatched pair stays. The length cut comes last and so does not count the quotes.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(whole ? value : value.substr(0, MaxReadLength));
}

// A change replaces a section's keys, sets one key, or, with neither present, erases one. The
// result tells Close whether the document differs.
bool GestureStore::Change::ApplyTo(ProfileDocument& document) const {
  if (sectionKeys) return document.ReplaceKeys(section, *sectionKeys);
  return value ? document.Set(section, key, *value) : document.Erase(section, key);
}

const ProfileDocument& GestureStore::Current() { return changed_ ? *changed_ : file_.Document(); }

void GestureStore::Collect(Change change) {
  if (!changed_) changed_ = file_.Document();
  change.ApplyTo(*changed_);
  pending_.push_back(std::move(change));
}

void GestureStore::HoldFile() {
  if (!changed_) changed_ = file_.Document();
}

void GestureStore::Close() {
  // Without the copy, later reads see the file again, including what other handlers wrote.
  changed_.reset();
  if (pending_.empty()) return;
  // The queue is emptied before the write, so a failed one is not tried again by the destructor.
  const std::vector<Change> changes = std::exchange(pending_, {});
  // The changes go over the file as it is now, which a handler that ran nested inside this one
  // may have changed meanwhile.
  ProfileDocument next = file_.Document();
  bool changed = false;
  // ApplyTo stands first in the condition; the other way round, the changes after the first
  // effective one would be skipped.
  for (const Change& change : changes) changed = change.ApplyTo(next) || changed;
  if (!changed) return;
  try {
    file_.Write(next);
  } catch (const std::system_error&) {
    // A refused write is raised only if some change carried a value; deletions alone end quietly.
    const bool writes = std::any_of(changes.begin(), changes.end(),
                                    [](const Change& c) { return c.value.has_value() || c.sectionKeys.has_value(); });
    if (writes) RaiseWriteError();
  }
}

std::string GestureStore::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) {
  const auto value = Current().Find(section, key);
  return value ? ReadValueText(*value) : std::string(defaultValue);
}

void GestureStore::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // Checked before queuing, so a refused value leaves the copy and the queue untouched.
  CheckValue(value);
  Collect(Change{std::string(section), std::string(key), std::string(value), std::nullopt});
}

std::int32_t GestureStore::ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) {
  const auto value = Current().Find(section, key);
  if (!value) return defaultValue;
  return ParseStoreInteger(ReadValueText(*value)).value_or(defaultValue);
}

void GestureStore::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

bool GestureStore::ReadBool(std::string_view section, std::string_view key, bool defaultValue) {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void GestureStore::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void GestureStore::DeleteKey(std::string_view section, std::string_view key) {
  Collect(Change{std::string(section), std::string(key), std::nullopt, std::nullopt});
}

bool GestureStore::ValueExists(std::string_view section, std::string_view key) {
  return Current().Contains(section, key);
}

std::vector<std::int32_t> GestureStore::NumberedKeys(std::string_view section, std::int32_t last) {
  std::vector<std::int32_t> numbers;
  for (const std::string_view name : Current().KeyNames(section)) {
    if (const auto number = KeyNumber(name, last)) numbers.push_back(*number);
  }
  // Keys come in file order and may repeat; sorting as numbers puts 9 before 10.
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

std::vector<std::string> GestureStore::NumberedValues(std::string_view section, std::int32_t last) {
  const ProfileDocument& document = Current();
  std::vector<std::string> values;
  for (const std::int32_t number : NumberedKeys(section, last)) {
    // Gaps close up: keys 1 and 3 give two values, the second from key 3. The values keep their
    // spelling in the file, quotes included.
    values.emplace_back(document.Find(section, std::to_string(number)).value_or(""));
  }
  return values;
}

void GestureStore::ReplaceSectionKeys(std::string_view section, std::vector<std::pair<std::string, std::string>> keys) {
  const ProfileDocument& document = Current();
  // Views into the current document, used only before Collect changes it, and filled only once a
  // value fails the quick test.
  std::unordered_set<std::string_view> held;
  for (const auto& [key, value] : keys) {
    if (value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos && value.size() <= MaxReadLength) continue;
    // A value the file holds already stays as it is: keeping it loses nothing.
    if (held.empty()) {
      for (const std::string_view name : document.KeyNames(section)) held.insert(*document.Find(section, name));
    }
    if (!held.contains(value)) CheckValue(value);
  }
  Collect(Change{std::string(section), {}, std::nullopt, std::move(keys)});
}

}  // namespace ostrel::model
