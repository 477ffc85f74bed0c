#pragma once
// One profile file on disk. Reads see the file as it is now: the parsed lines are kept only while
// the file stays unchanged, so repeated reads through one object parse it once. The file's stamp
// (identity, size, change times) tells that it is unchanged where the system offers one and the
// file's times were over a second old when it was taken, since a change within the same clock
// tick could leave fresher times as they were; otherwise the file's bytes are read and compared.
// A write replaces the whole file atomically: a sibling temporary file is written, flushed to the
// disk and renamed over the old one, so a crash at any moment leaves the old file or the new one
// (and a temporary file that a crash left behind is overwritten and renamed by the next write).
// A file the user marked read-only, or one that cannot be read as 8-bit lines (unreadable, UTF-16,
// or larger than MaxProfileFileSize), is never replaced.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "model/profile_document.h"

namespace ostrel::model {

// The largest file that is read: far beyond any store of gestures and catalogue lines, and small
// enough to hold in memory whole. A larger file counts as unreadable.
inline constexpr std::size_t MaxProfileFileSize = std::size_t{64} << 20;

class ProfileFile {
 public:
  explicit ProfileFile(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }

  // The file's lines as they are now; a missing, unreadable, UTF-16 or too large file has none.
  const ProfileDocument& Document();

  // Replaces the file with the document, unless that would leave its bytes as they are. Throws
  // std::system_error when the file system refuses, when the file is marked read-only, or when it
  // exists but could not be read as 8-bit lines (a rewrite would lose what it holds); the file
  // then stays as it was.
  void Write(const ProfileDocument& document);

  // What identifies one state of the file cheaply, where the system offers it (not on Windows).
  struct Stamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0, changedNanoseconds = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };

 private:
  std::filesystem::path path_;
  std::filesystem::path temporaryPath_;
  ProfileDocument document_;
  std::string bytes_;  // the file's bytes that document_ was parsed from or written as
  std::optional<Stamp> stamp_;  // of the file holding bytes_, kept only when it had settled
  bool rewritable_ = true;  // the last look found the file missing, or readable as 8-bit lines
};

}  // namespace ostrel::model
