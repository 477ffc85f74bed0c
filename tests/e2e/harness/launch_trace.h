#pragma once
// The moments the program starts commands, on Wine's clock: run with kLaunchTraceChannels in
// WINEDEBUG, Wine writes a line stamped with its tick count (GetTickCount, the clock of
// clicklog's log) for every process the program creates.
#include <filesystem>
#include <string_view>
#include <vector>

#include "e2e/harness/click_log.h"

namespace ostrel::e2e {

inline constexpr char kLaunchTraceChannels[] = "-all,+timestamp,+process";

// The tick counts of the trace's process lines that name `command` (a file name, "mark.cmd").
std::vector<unsigned long> LaunchTicks(const std::filesystem::path& traceFile, std::string_view command);

// For each release of the trigger that clicklog's hook saw (hook line "<up event> 0"), the
// milliseconds to the first launch at or after it; releases without a later launch are left out.
std::vector<long long> ReleaseToLaunch(const std::vector<LogLine>& clickLog, std::string_view upEvent,
                                       const std::vector<unsigned long>& launchTicks);

}  // namespace ostrel::e2e
