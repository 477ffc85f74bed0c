/*
 * Turns a Wine trace into tick counts of process starts, then pairs them with the releases in a
 * click log to give delays in milliseconds. Both inputs must come from the same clock, as the
 * ticks are subtracted directly.
 */
#include "e2e/harness/launch_trace.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace ostrel::e2e {

std::vector<unsigned long> LaunchTicks(const std::filesystem::path& traceFile, std::string_view command) {
  std::vector<unsigned long> ticks;
  std::ifstream in(traceFile);
  for (std::string line; std::getline(in, line);) {
    if (line.find("trace:process:") == std::string::npos || line.find(command) == std::string::npos)
      continue;
    // "<seconds>.<milliseconds>:<process>:<thread>:trace:..."
    unsigned long seconds = 0, millis = 0;
    char dot = 0;
    std::istringstream stamp(line);
    // A stamp "12.005:" gives 12 * 1000 + 5 = 12005; a line without a stamp of this form is
    // skipped.
    if (stamp >> seconds >> dot >> millis && dot == '.') ticks.push_back(seconds * 1000 + millis);
  }
  return ticks;
}

std::vector<long long> ReleaseToLaunch(const std::vector<LogLine>& clickLog, std::string_view upEvent,
                                       const std::vector<unsigned long>& launchTicks) {
  const std::string released = std::string(upEvent) + " 0";
  std::vector<long long> delays;
  for (const LogLine& line : clickLog) {
    if (line.event != "hook" || line.detail != released) continue;
    // Takes the first tick in trace order that is not before the release, so the subtraction
    // cannot go below zero. Two releases before one launch both pair with it.
    const auto launch = std::find_if(launchTicks.begin(), launchTicks.end(),
                                     [&](unsigned long tick) { return tick >= line.tick; });
    if (launch != launchTicks.end()) delays.push_back(static_cast<long long>(*launch - line.tick));
  }
  return delays;
}

}  // namespace ostrel::e2e
