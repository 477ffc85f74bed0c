#pragma once
// The probe's commands. Each writes its records (tab-separated, one per line) to out and
// returns the process exit code: 0 done, 1 the window did not appear in time. Other failures
// (no window, unknown control, no answer) throw ProbeError.
#include <string>
#include <vector>

namespace ostrel::e2e {

// arguments excludes the program name; arguments[0] is the command.
int RunProbeCommand(const std::vector<std::wstring>& arguments, std::string& out);

extern const char kProbeUsage[];

}  // namespace ostrel::e2e
