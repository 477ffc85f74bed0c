#pragma once
// The probe's commands that stand in for the hook library: reports posted to the main window as
// the library posts them.
#include <optional>
#include <string>
#include <vector>

namespace ostrel::e2e {

// The exit code when arguments[0] is one of these commands, nothing otherwise.
std::optional<int> RunReportProbeCommand(const std::vector<std::wstring>& arguments, std::string& out);

extern const char kReportProbeUsage[];

}  // namespace ostrel::e2e
