#pragma once
// The registry of a session's prefix, read through Wine's reg.exe.
#include <optional>
#include <string>

#include "e2e/harness/wine_session.h"

namespace ostrel::e2e {

// The data of a string value, or nothing when the key or the value does not exist. key: the
// full name, "HKCU\Software\...".
std::optional<std::string> ReadRegistryString(WineSession& session, const std::string& key,
                                              const std::string& name);
bool RegistryKeyExists(WineSession& session, const std::string& key);

}  // namespace ostrel::e2e
