#include "model/profile_file.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "model/profile_file_calls.h"

namespace ostrel::model {

namespace {

namespace fs = std::filesystem;
using Stamp = ProfileFile::Stamp;

using namespace profile_file_calls;

enum class ReadOutcome { Read, Missing, Unreadable };

// Reads the whole file. The stamp is taken before the bytes, so the bytes are never older than it.
// A file that runs past MaxProfileFileSize (a link to an endless device, say) is not read on: it is
// unreadable, so it is never replaced either.
ReadOutcome ReadWholeFile(const fs::path& path, std::string& bytes, std::optional<Stamp>& stamp) {
  bytes.clear();
  stamp.reset();
  const int file = OpenForReading(path);
  if (file < 0) return (errno == ENOENT || errno == ENOTDIR) ? ReadOutcome::Missing : ReadOutcome::Unreadable;
  stamp = StampOfFile(file);
  // Read straight into the text, sized for the whole file where its size is known.
  ReadOutcome outcome = ReadOutcome::Read;
  std::size_t filled = 0;
  // One byte more than the limit tells a file that is too large from one that just fits.
  constexpr std::size_t mostRead = MaxProfileFileSize + 1;
  const std::size_t sizeHint = stamp && stamp->size < mostRead ? static_cast<std::size_t>(stamp->size) + 1 : 65536;
  bytes.resize(std::min(sizeHint, mostRead));
  for (;;) {
    if (filled == mostRead) {
      outcome = ReadOutcome::Unreadable;
      break;
    }
    if (filled == bytes.size()) bytes.resize(std::min(bytes.size() * 2, mostRead));
    const long got = ReadSome(file, bytes.data() + filled, bytes.size() - filled);
    if (got > 0) {
      filled += static_cast<std::size_t>(got);
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      outcome = ReadOutcome::Unreadable;
      break;
    }
  }
  bytes.resize(filled);
  CloseFile(file);
  if (outcome != ReadOutcome::Read) {
    bytes.clear();
    stamp.reset();
  }
  return outcome;
}

// Writes and flushes the temporary file, then renames it over the target. Returns the error, if any;
// on an error the temporary file is removed and the target is untouched.
std::error_code WriteAndRename(const fs::path& temporary, const fs::path& target, const std::string& bytes) {
  const int file = OpenForWriting(temporary);
  if (file < 0) return std::error_code(errno, std::generic_category());
  int error = 0;
  for (std::size_t written = 0; written < bytes.size() && error == 0;) {
    const long put = WriteSome(file, bytes.data() + written, bytes.size() - written);
    if (put > 0) {
      written += static_cast<std::size_t>(put);
    } else if (put == 0) {
      error = EIO;
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  if (error == 0 && FlushToDisk(file) != 0) error = errno;
  if (CloseFile(file) != 0 && error == 0) error = errno;
  std::error_code result(error, std::generic_category());
  if (!result) fs::rename(temporary, target, result);
  if (result) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
  }
  return result;
}

// The user's read-only mark: the rename would replace the file, and drop the mark, all the same.
bool MarkedReadOnly(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error || !fs::exists(status)) return false;
  return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

}  // namespace

ProfileFile::ProfileFile(fs::path path) : path_(std::move(path)) {
  temporaryPath_ = path_;
  temporaryPath_ += ".tmp";
}

const ProfileDocument& ProfileFile::Document() {
  if (stamp_ && StampOfPath(path_) == stamp_) return document_;
  std::string bytes;
  const ReadOutcome outcome = ReadWholeFile(path_, bytes, stamp_);
  if (stamp_ && !Settled(*stamp_)) stamp_.reset();
  const bool wide = IsUtf16Text(bytes);
  rewritable_ = outcome != ReadOutcome::Unreadable && !wide;
  if (bytes != bytes_) {
    document_ = ProfileDocument::Parse(wide ? std::string_view() : std::string_view(bytes));
    bytes_ = std::move(bytes);
  }
  return document_;
}

void ProfileFile::Write(const ProfileDocument& document) {
  Document();
  std::string bytes = document.Serialise();
  if (bytes == bytes_) return;
  if (!rewritable_ || MarkedReadOnly(path_)) throw std::system_error(std::make_error_code(std::errc::permission_denied));
  if (const std::error_code error = WriteAndRename(temporaryPath_, path_, bytes)) {
    stamp_.reset();  // look afresh next time
    throw std::system_error(error);
  }
  document_ = document;
  bytes_ = std::move(bytes);
  stamp_.reset();  // the file was written just now, so its stamp has not settled
}

}  // namespace ostrel::model
