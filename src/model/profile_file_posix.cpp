#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "model/profile_file_calls.h"

namespace ostrel::model::profile_file_calls {

namespace fs = std::filesystem;
using Stamp = ProfileFile::Stamp;

namespace {

Stamp StampOf(const struct stat& status) {
  return Stamp{static_cast<std::uint64_t>(status.st_dev),     static_cast<std::uint64_t>(status.st_ino),
               static_cast<std::uint64_t>(status.st_size),    status.st_mtim.tv_sec,
               status.st_mtim.tv_nsec,                        status.st_ctim.tv_sec,
               status.st_ctim.tv_nsec};
}

}  // namespace

int OpenForReading(const fs::path& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }
int OpenForWriting(const fs::path& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}
long ReadSome(int file, char* buffer, std::size_t size) { return ::read(file, buffer, size); }
long WriteSome(int file, const char* buffer, std::size_t size) { return ::write(file, buffer, size); }
int FlushToDisk(int file) { return ::fdatasync(file); }
int CloseFile(int file) { return ::close(file); }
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

}  // namespace ostrel::model::profile_file_calls
