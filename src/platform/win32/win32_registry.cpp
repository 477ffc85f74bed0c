/*
 * Tests, writes and deletes values beneath HKEY_CURRENT_USER, opening and closing the key within
 * each call, so no handle outlives a method. Writing and deleting go through CreateKey, which
 * makes a missing key, while the existence test opens the key for query and leaves the registry
 * unchanged.
 */
#include "platform/win32/win32_registry.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace ostrel::platform::win32 {
namespace {

std::string RelativeKey(const std::string& key) {
  return key.starts_with('\\') ? key.substr(1) : key;
}

// Opens the key under HKEY_CURRENT_USER, creating it when missing; nullptr when it cannot.
HKEY CreateKey(const std::string& key, REGSAM access) {
  HKEY handle = nullptr;
  // ERROR_SUCCESS covers a new key and one already present alike, as the disposition is not asked
  // for.
  if (::RegCreateKeyExA(HKEY_CURRENT_USER, RelativeKey(key).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, access, nullptr, &handle,
                        nullptr) != ERROR_SUCCESS) {
    return nullptr;
  }
  return handle;
}

}  // namespace

bool Win32Registry::ValueExists(const std::string& key, const std::string& name) {
  HKEY handle = nullptr;
  if (::RegOpenKeyExA(HKEY_CURRENT_USER, RelativeKey(key).c_str(), 0, KEY_QUERY_VALUE, &handle) !=
      ERROR_SUCCESS) {
    return false;
  }
  // With null buffers the query asks just whether the value is there, so its type and size do not
  // matter.
  const bool exists =
      ::RegQueryValueExA(handle, name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  ::RegCloseKey(handle);
  return exists;
}

bool Win32Registry::WriteString(const std::string& key, const std::string& name,
                                const std::string& dataUtf8) {
  const HKEY handle = CreateKey(key, KEY_SET_VALUE);
  if (handle == nullptr) return false;
  const std::wstring wideName = Utf8ToWide(name);
  const std::wstring wideData = Utf8ToWide(dataUtf8);
  // The size is in bytes and includes the terminating zero, as REG_SZ needs: "ab" gives (2 + 1) *
  // 2 = 6.
  const bool written =
      ::RegSetValueExW(handle, wideName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wideData.c_str()),
                       static_cast<DWORD>((wideData.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
  ::RegCloseKey(handle);
  return written;
}

void Win32Registry::DeleteValue(const std::string& key, const std::string& name) {
  const HKEY handle = CreateKey(key, KEY_SET_VALUE);
  if (handle == nullptr) return;
  ::RegDeleteValueA(handle, name.c_str());
  ::RegCloseKey(handle);
}

}  // namespace ostrel::platform::win32
