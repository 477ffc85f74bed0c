#include "model/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <time.h>
#include <unistd.h>
#endif

namespace ostrel::model {

namespace {

namespace fs = std::filesystem;
using Stamp = ProfileFile::Stamp;

// The few file calls the store makes. Windows takes the path in UTF-16 and flushes with _commit
// (FlushFileBuffers); it offers no cheap stamp, so there every read compares the bytes instead.
#ifdef _WIN32
int OpenForReading(const fs::path& path) { return _wopen(path.c_str(), _O_RDONLY | _O_BINARY); }
int OpenForWriting(const fs::path& path) {
  return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long ReadSome(int file, char* buffer, std::size_t size) {
  return _read(file, buffer, static_cast<unsigned>(size > INT_MAX ? INT_MAX : size));
}
long WriteSome(int file, const char* buffer, std::size_t size) {
  return _write(file, buffer, static_cast<unsigned>(size > INT_MAX ? INT_MAX : size));
}
int FlushToDisk(int file) { return _commit(file); }
int CloseFile(int file) { return _close(file); }
std::optional<Stamp> StampOfPath(const fs::path&) { return std::nullopt; }
std::optional<Stamp> StampOfFile(int) { return std::nullopt; }
bool Settled(const Stamp&) { return false; }
#else
int OpenForReading(const fs::path& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }
int OpenForWriting(const fs::path& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}
long ReadSome(int file, char* buffer, std::size_t size) { return ::read(file, buffer, size); }
long WriteSome(int file, const char* buffer, std::size_t size) { return ::write(file, buffer, size); }
int FlushToDisk(int file) { return ::fdatasync(file); }
int CloseFile(int file) { return ::close(file); }
Stamp StampOf(const struct stat& status) {
  return Stamp{static_cast<std::uint64_t>(status.st_dev),     static_cast<std::uint64_t>(status.st_ino),
               static_cast<std::uint64_t>(status.st_size),    status.st_mtim.tv_sec,
               status.st_mtim.tv_nsec,                        status.st_ctim.tv_sec,
               status.st_ctim.tv_nsec};
}
std::optional<Stamp> StampOfPath(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return StampOf(status);
}
std::optional<Stamp> StampOfFile(int file) {
  struct stat status {};
  if (::fstat(file, &status) != 0) return std::nullopt;
  return StampOf(status);
}
// File times move in clock ticks of up to some milliseconds, so a change within the tick of the
// stamp's times would leave them as they were; a second later no change can.
bool Settled(const Stamp& stamp) {
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const std::int64_t latest = std::max(stamp.modifiedSeconds, stamp.changedSeconds);
  return latest + 1 < now.tv_sec;
}
#endif

enum class ReadOutcome { Read, Missing, Unreadable };

// Reads the whole file. The stamp is taken before the bytes, so the bytes are never older than it.
ReadOutcome ReadWholeFile(const fs::path& path, std::string& bytes, std::optional<Stamp>& stamp) {
  bytes.clear();
  stamp.reset();
  const int file = OpenForReading(path);
  if (file < 0) return (errno == ENOENT || errno == ENOTDIR) ? ReadOutcome::Missing : ReadOutcome::Unreadable;
  stamp = StampOfFile(file);
  // Read straight into the text, sized for the whole file where its size is known.
  ReadOutcome outcome = ReadOutcome::Read;
  std::size_t filled = 0;
  bytes.resize(stamp ? static_cast<std::size_t>(stamp->size) + 1 : 65536);
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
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
  rewritable_ = outcome != ReadOutcome::Unreadable;
  if (bytes != bytes_) {
    document_ = ProfileDocument::Parse(bytes);
    bytes_ = std::move(bytes);
  }
  return document_;
}

void ProfileFile::Replace() {
  std::string bytes = document_.Serialise();
  if (const std::error_code error = WriteAndRename(temporaryPath_, path_, bytes)) {
    // The file still holds bytes_: make the document match it again and look afresh next time.
    document_ = ProfileDocument::Parse(bytes_);
    stamp_.reset();
    throw std::system_error(error);
  }
  bytes_ = std::move(bytes);
  stamp_.reset();  // the file was written just now, so its stamp has not settled
}

}  // namespace ostrel::model
