#pragma once
// The store over Gesture.ini. A handler opens one store object, runs its operations and frees it;
// opening only records the name. Every spelling of the name (".\Gesture.ini", ".\gesture.ini",
// "Gesture.ini", any letter case) reaches the one file Gesture.ini in the program's directory, also
// where the file system tells letter case apart.
//
// Reads see the file as it is at the call. Each write or delete is in the file when it returns
// (see ProfileFile for how the file is replaced).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/profile_file.h"

namespace ostrel::model {

// A write that the file system refused. Its text is "Unable to write to " and the file name as the
// handler spelled it; the toolkit's event dispatch shows it in the default error box.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// At most this many characters of a value are returned by a read.
inline constexpr std::size_t MaxReadLength = 2047;

class GestureStore {
 public:
  // `fileName` as the handler spells it; `programDirectory` is the folder of the program (on
  // Windows built from the wide module path, so that any folder name works). Throws
  // std::invalid_argument for a name that is no spelling of Gesture.ini.
  GestureStore(std::string fileName, std::filesystem::path programDirectory);

  const std::string& FileName() const { return fileName_; }
  const std::filesystem::path& Path() const { return file_.Path(); }

  // The value with blanks and tabs off both ends, then one pair of matching quotes (single or
  // double) off a value of two or more characters, then cut to MaxReadLength. A missing key gives
  // `defaultValue`; a key present with an empty value gives the empty text.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue);
  // Sets the value (replacing the key's value or adding the key, section or file).
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  // The read text as a whole number (ParseStoreInteger); `defaultValue` for anything else.
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  // A whole-number read with the default 1 or 0; any value other than 0 is true.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue);
  // Writes "1" or "0".
  void WriteBool(std::string_view section, std::string_view key, bool value);
  // Removes the key; a missing key, or a delete the file system refuses, is no error.
  void DeleteKey(std::string_view section, std::string_view key);
  // Whether the section lists the key, whatever its value.
  bool ValueExists(std::string_view section, std::string_view key);

  // The numbers k from 1 to `last` whose decimal text is a key of the section, ascending. The
  // catalogue load looks only at these, since no other key of 1 to `last` can exist.
  std::vector<std::int32_t> NumberedKeys(std::string_view section, std::int32_t last);

 private:
  [[noreturn]] void RaiseWriteError() const;

  std::string fileName_;
  ProfileFile file_;
};

// How a handler gets its store object: the window opens it for the file name as the handler
// spells it.
using StoreOpener = std::function<GestureStore(const std::string& fileName)>;

}  // namespace ostrel::model
