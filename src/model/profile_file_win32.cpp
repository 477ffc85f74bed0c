#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <climits>

#include "model/profile_file_calls.h"

// Windows takes the path in UTF-16 and flushes with _commit (FlushFileBuffers); it offers no cheap
// stamp, so there every read compares the bytes instead.
namespace ostrel::model::profile_file_calls {

namespace fs = std::filesystem;
using Stamp = ProfileFile::Stamp;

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

}  // namespace ostrel::model::profile_file_calls
