#pragma once
// The probe's commands over the system's input inside the Wine session: text typed as Unicode
// input, and the state of a key as the session holds it.
#include <optional>
#include <string>
#include <vector>

namespace ostrel::e2e {

// The exit code when arguments[0] is one of these commands, nothing otherwise.
std::optional<int> RunInputProbeCommand(const std::vector<std::wstring>& arguments, std::string& out);

extern const char kInputProbeUsage[];

}  // namespace ostrel::e2e
