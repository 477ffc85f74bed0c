#pragma once
// What a process of the session costs the machine, as Linux counts it: a Wine program is one
// Linux process, so its CPU time and its memory (the Wine runtime's included) are read from /proc.
#include <sys/types.h>

#include <optional>
#include <string>

namespace ostrel::e2e {

struct ProcessUsage {
  long long cpuMilliseconds = 0;  // user and system time so far, at the clock tick's resolution
  long long privateKiB = 0;       // resident pages of its own (Private_Clean + Private_Dirty)
  long long residentKiB = 0;      // every resident page (Rss), shared ones included
};

// Nothing once the process has ended.
std::optional<ProcessUsage> ReadProcessUsage(pid_t pid);

// Its command line, the arguments joined by blanks: `wine Program.exe` becomes the program's own
// process, and this tells that the PID is the program's.
std::string CommandLineOf(pid_t pid);

}  // namespace ostrel::e2e
