/*
 * Reads a Linux process's CPU time, memory and command line from text files under /proc.
 * ReadProcessUsage opens stat first and smaps_rollup second, so a process that ends in between
 * yields nothing instead of a half-filled record.
 */
#include "e2e/harness/process_usage.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace ostrel::e2e {

std::optional<ProcessUsage> ReadProcessUsage(pid_t pid) {
  const std::string folder = "/proc/" + std::to_string(pid) + "/";
  std::ifstream stat(folder + "stat");
  std::string statLine;
  // No line means that stat could not be opened or read, as when the PID no longer exists.
  if (!std::getline(stat, statLine)) return std::nullopt;
  // The name in parentheses may hold blanks; the fields after it are numbered from 3 (state).
  const auto nameEnd = statLine.rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(statLine.substr(nameEnd + 1));
  std::string field;
  long long userTicks = 0, systemTicks = 0;
  // Blanks separate the fields, so the loop counts its way to 14 and 15, the user and system time
  // in clock ticks.
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number == 14) userTicks = std::stoll(field);
    if (number == 15) systemTicks = std::stoll(field);
  }
  ProcessUsage usage;
  // Multiplying first keeps fractions of a second: at 100 ticks a second, 7 + 5 ticks give 12 *
  // 1000 / 100 = 120 ms.
  usage.cpuMilliseconds = (userTicks + systemTicks) * 1000 / sysconf(_SC_CLK_TCK);

  std::ifstream rollup(folder + "smaps_rollup");
  bool read = false;
  for (std::string line; std::getline(rollup, line);) {
    std::istringstream entry(line);
    std::string key;
    long long kib = 0;
    if (!(entry >> key >> kib)) continue;
    if (key == "Rss:") {
      usage.residentKiB = kib;
      read = true;
    }
    if (key == "Private_Clean:" || key == "Private_Dirty:") usage.privateKiB += kib;
  }
  // Without an Rss line the zeros in usage would pass for a measurement.
  if (!read) return std::nullopt;
  return usage;
}

std::string CommandLineOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  std::string line;
  // Each NUL that ends an argument becomes a blank; the last one is trimmed below.
  for (char c; in.get(c);) line += c == '\0' ? ' ' : c;
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace ostrel::e2e
