#include "platform/win32/win32_platform.h"

namespace ostrel::platform::win32 {

std::string DirectoryOf(const std::string& moduleFileName) {
  const auto lastBackslash = moduleFileName.find_last_of('\\');
  if (lastBackslash == std::string::npos) return {};
  return moduleFileName.substr(0, lastBackslash + 1);
}

// kernel_ is declared before the libraries, so it can name the directory they load from.
Win32Platform::Win32Platform(MessagePump& pump)
    : pump_(pump),
      hooks_(DirectoryOf(kernel_.ModuleFileName())), parser_(DirectoryOf(kernel_.ModuleFileName())) {}

Platform Win32Platform::Bundle() {
  return Platform{cursor_, clock_, pump_, windows_, shell_, registry_, kernel_, hooks_, parser_};
}

}  // namespace ostrel::platform::win32
