#pragma once
// The store over Gesture.ini. A handler opens one store object, runs its operations and frees it;
// opening only records the name. Every spelling of the name (".\Gesture.ini", ".\gesture.ini",
// "Gesture.ini", any letter case) reaches the one file Gesture.ini in the program's directory, also
// where the file system tells letter case apart.
//
// One store object is one transaction: its writes and deletes are collected and put in the file
// together, as one atomic replace (see ProfileFile), when the handler closes or frees it. The file
// is therefore always as it was before a handler's changes or after all of them. Reads see the
// file as it is at the call, with the object's own changes over it once it holds some (from then
// on the file is not looked at again until the changes are put in it).
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/profile_file.h"

namespace ostrel::model {

// A write that the file system refused. Its text is "Unable to write to " and the file name as the
// handler spelled it; the toolkit's event dispatch shows it in the default error box.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// At most this many characters of a value are returned by a read, and so no longer value is
// written: it would read back as another one.
inline constexpr std::size_t MaxReadLength = 2047;

class GestureStore {
 public:
  // `fileName` as the handler spells it; `programDirectory` is the folder of the program (on
  // Windows built from the wide module path, so that any folder name works). Throws
  // std::invalid_argument for a name that is no spelling of Gesture.ini.
  GestureStore(std::string fileName, std::filesystem::path programDirectory);
  GestureStore(GestureStore&& other) noexcept;
  GestureStore& operator=(GestureStore&&) = delete;
  // Freeing the object closes it (Close), which may raise StoreError; while an exception is
  // already on its way out of the handler, the changes are dropped and the file stays as it was.
  ~GestureStore() noexcept(false);

  const std::string& FileName() const { return fileName_; }
  const std::filesystem::path& Path() const { return file_.Path(); }

  // The value with blanks and tabs off both ends, then one pair of matching quotes (single or
  // double) off a value of two or more characters, then cut to MaxReadLength. A missing key gives
  // `defaultValue`; a key present with an empty value gives the empty text.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue);
  // Sets the value (replacing the key's value or adding the key, section or file). A value that
  // holds a CR, an LF or a NUL (each would end or cut the line of the file) or that is longer than
  // MaxReadLength raises StoreError with the reason, and nothing is collected.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  // The read text as a whole number (ParseStoreInteger); `defaultValue` for anything else.
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  // A whole-number read with the default 1 or 0; any value other than 0 is true.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue);
  // Writes "1" or "0".
  void WriteBool(std::string_view section, std::string_view key, bool value);
  // Removes the key; a missing key is no error.
  void DeleteKey(std::string_view section, std::string_view key);
  // Whether the section lists the key, whatever its value.
  bool ValueExists(std::string_view section, std::string_view key);

  // The numbers k from 1 to `last` whose decimal text is a key of the section, ascending. The
  // catalogue load looks only at these, since no other key of 1 to `last` can exist.
  std::vector<std::int32_t> NumberedKeys(std::string_view section, std::int32_t last);
  // The values of those keys, in the same order, as the file spells them (neither trimmed nor
  // cut; ValueAsRead turns one into what a read gives).
  std::vector<std::string> NumberedValues(std::string_view section, std::int32_t last);
  // A value as the file spells it, as a read gives it: trimmed, unquoted and, unless `whole`,
  // cut to MaxReadLength.
  static std::string ValueAsRead(std::string_view spelled, bool whole = false);

  // Makes `keys` (name, value) the section's only keys, in that order, as one change. Each value
  // is checked as WriteString checks it, except one that a key of the section holds already.
  void ReplaceSectionKeys(std::string_view section, std::vector<std::pair<std::string, std::string>> keys);

  // From now until Close, reads see the file as this call finds it, with the object's own
  // changes over it: a handler that reads many keys (the start-up load) reads the file once.
  void HoldFile();

  // Puts the collected changes in the file as one replace; the object may then collect more. A
  // replace the file refuses (the file system, a read-only mark, a file that is not 8-bit text)
  // raises StoreError and drops the changes, the file left as it was; when every change was a
  // delete, the refusal is not reported.
  void Close();

 private:
  // One write (a value), delete (none), or replacement of all the section's keys.
  struct Change {
    std::string section;
    std::string key;
    std::optional<std::string> value;
    std::optional<std::vector<std::pair<std::string, std::string>>> sectionKeys;
    bool ApplyTo(ProfileDocument& document) const;
  };

  // The lines that reads see: the file's, or the file's as the first change found them with the
  // changes made since.
  const ProfileDocument& Current();
  void Collect(Change change);
  [[noreturn]] void RaiseWriteError() const;
  // Raises StoreError when the value cannot be stored so that a read gives it back.
  void CheckValue(std::string_view value) const;

  std::string fileName_;
  ProfileFile file_;
  std::vector<Change> pending_;
  std::optional<ProfileDocument> changed_;
  int exceptionsAtOpen_ = std::uncaught_exceptions();
};

// How a handler gets its store object: the window opens it for the file name as the handler
// spells it.
using StoreOpener = std::function<GestureStore(const std::string& fileName)>;

}  // namespace ostrel::model
