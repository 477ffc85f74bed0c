/*
 * Wraps process-level system calls, turning their failures into false, nullptr, zero or an empty
 * path. The instance event and the shared block are named objects, so processes that use the same
 * name in one session reach the same object. Their handles are closed here just on the failure
 * paths.
 */
#include "platform/win32/win32_kernel.h"

#include <vector>

#include "platform/win32/windows_api.h"

namespace ostrel::platform::win32 {

static_assert(sizeof(OSVERSIONINFOA) == 148);

bool Win32Kernel::AcquireInstanceEvent(const std::string& name, std::uint32_t timeoutMilliseconds) {
  // An existing event keeps its state, whatever initial state is asked for: the first process's
  // wait resets it, and a later process finds it unsignalled and times out.
  const HANDLE event = ::CreateEventA(nullptr, FALSE, TRUE, name.c_str());
  if (event == nullptr) return false;
  if (::WaitForSingleObject(event, timeoutMilliseconds) == WAIT_OBJECT_0) return true;
  ::CloseHandle(event);
  return false;
}

std::uint8_t* Win32Kernel::CreateSharedBlock(const std::string& name, std::size_t size) {
  const HANDLE mapping = ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                              static_cast<DWORD>(size), name.c_str());
  if (mapping == nullptr) return nullptr;
  // A newly created block starts zeroed, while an existing one shows the contents it already has.
  void* view = ::MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, size);
  if (view == nullptr) {
    ::CloseHandle(mapping);
    return nullptr;
  }
  return static_cast<std::uint8_t*>(view);
}

std::uint32_t Win32Kernel::MajorVersion() {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof(version);
  if (!::GetVersionExA(&version)) return 0;
  return version.dwMajorVersion;
}

std::filesystem::path Win32Kernel::ModulePath() {
  // A result that fills the whole buffer was cut off: try a larger one, up to the longest path.
  for (std::size_t size = MAX_PATH; size <= 32768; size *= 2) {
    std::vector<wchar_t> buffer(size);
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(size));
    if (length == 0) return {};
    // A cut-off name returns the buffer size: 260 in a buffer of 260 means another round with 520,
    // while 259 is a complete path.
    if (length < size) return std::filesystem::path(std::wstring(buffer.data(), length));
  }
  return {};
}

bool Win32Kernel::SetCurrentDirectory(const std::filesystem::path& path) {
  return ::SetCurrentDirectoryW(path.c_str()) != FALSE;
}

void Win32Kernel::ExitProcess(std::uint32_t exitCode) { ::ExitProcess(exitCode); }

}  // namespace ostrel::platform::win32
