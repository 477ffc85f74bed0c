#pragma once
// The few file calls the profile file makes, one implementation per system: POSIX in
// profile_file_posix.cpp, Windows in profile_file_win32.cpp. Each returns what the C library call
// it stands for returns, with errno set on failure.
#include <cstddef>
#include <filesystem>
#include <optional>

#include "model/profile_file.h"

namespace ostrel::model::profile_file_calls {

int OpenForReading(const std::filesystem::path& path);
int OpenForWriting(const std::filesystem::path& path);  // created or truncated
long ReadSome(int file, char* buffer, std::size_t size);
long WriteSome(int file, const char* buffer, std::size_t size);
int FlushToDisk(int file);
int CloseFile(int file);

// The file's stamp, where the system offers a cheap one.
std::optional<ProfileFile::Stamp> StampOfPath(const std::filesystem::path& path);
std::optional<ProfileFile::Stamp> StampOfFile(int file);
// Whether the stamp's times are old enough that no later change could leave them as they are.
bool Settled(const ProfileFile::Stamp& stamp);

}  // namespace ostrel::model::profile_file_calls
