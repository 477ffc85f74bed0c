#pragma once
// One profile file on disk. Reads see the file as it is now: the parsed lines are kept only while
// the file stays unchanged, so repeated reads through one object parse it once. The file's stamp
// (identity, size, change times) tells that it is unchanged where the system offers one and the
// file's times were over a second old when it was taken, since a change within the same clock
// tick could leave fresher times as they were; otherwise the file's bytes are read and compared.
// Each change replaces the whole file atomically: a sibling temporary file is written, flushed to
// the disk and renamed over the old one, so a crash at any moment leaves the old file or the new one.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "model/profile_document.h"

namespace ostrel::model {

class ProfileFile {
 public:
  explicit ProfileFile(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }

  // The file's lines as they are now; a missing or unreadable file has none.
  const ProfileDocument& Document();

  // Lets `change` edit the document and, when it reports a change, replaces the file with it.
  // Throws std::system_error when the file system refuses, or when the file exists but could not
  // be read (a rewrite would lose what it holds); the file then stays as it was.
  template <typename Change>
  void Update(Change&& change) {
    Document();
    if (!rewritable_) throw std::system_error(std::make_error_code(std::errc::io_error));
    if (change(document_)) Replace();
  }

  // What identifies one state of the file cheaply, where the system offers it (not on Windows).
  struct Stamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0, changedNanoseconds = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };

 private:
  void Replace();

  std::filesystem::path path_;
  std::filesystem::path temporaryPath_;
  ProfileDocument document_;
  std::string bytes_;  // the file's bytes that document_ was parsed from or written as
  std::optional<Stamp> stamp_;  // of the file holding bytes_, kept only when it had settled
  bool rewritable_ = true;  // the last look found the file readable or missing
};

}  // namespace ostrel::model
