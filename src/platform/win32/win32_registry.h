#pragma once
// Values under HKEY_CURRENT_USER through advapi32. A key may be written with one leading
// backslash ("\Software\..."), as the program names its keys; the registry itself takes key
// paths relative to the root, so that backslash is dropped.
#include "platform/platform.h"

namespace ostrel::platform::win32 {

class Win32Registry final : public Registry {
 public:
  bool ValueExists(const std::string& key, const std::string& name) override;  // RegOpenKeyExA
  bool WriteString(const std::string& key, const std::string& name,
                   const std::string& dataUtf8) override;  // RegCreateKeyExA, RegSetValueExW
  void DeleteValue(const std::string& key, const std::string& name) override;  // RegCreateKeyExA
};

}  // namespace ostrel::platform::win32
