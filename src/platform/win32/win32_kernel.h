#pragma once
// Process-level services through kernel32: the instance event, shared memory, the version, the
// program's file name, the current directory and the exit.
#include "platform/platform.h"

namespace ostrel::platform::win32 {

class Win32Kernel final : public Kernel {
 public:
  // CreateEventA (auto-reset, initially signalled) and WaitForSingleObject. The handle of a
  // successful wait stays open for the life of the process, which is what holds the event.
  bool AcquireInstanceEvent(const std::string& name, std::uint32_t timeoutMilliseconds) override;
  // CreateFileMappingA in the paging file and MapViewOfFile(FILE_MAP_WRITE); both stay open for
  // the life of the process. An existing block of that name is opened.
  std::uint8_t* CreateSharedBlock(const std::string& name, std::size_t size) override;
  std::uint32_t MajorVersion() override;  // GetVersionExA with the 148-byte OSVERSIONINFOA; 0 on failure
  std::filesystem::path ModulePath() override;  // GetModuleFileNameW of the program
  bool SetCurrentDirectory(const std::filesystem::path& path) override;
  [[noreturn]] void ExitProcess(std::uint32_t exitCode) override;
};

}  // namespace ostrel::platform::win32
