#pragma once
// The probe's commands about the program as a whole: its notification-area icon, a broadcast to
// every top-level window, the control at a point, a system command, the end of the logon, the
// number of main windows, the memory of the program's process and the user's Run values.
#include <optional>
#include <string>
#include <vector>

namespace ostrel::e2e {

// Runs the command when it is one of these; no value for any other command.
std::optional<int> RunShellProbeCommand(const std::vector<std::wstring>& arguments, std::string& out);

extern const char kShellProbeUsage[];

}  // namespace ostrel::e2e
