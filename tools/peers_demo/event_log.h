#pragma once
// The demo's record of what the peers reported: one line per event, flushed at once, so a script
// that clicks the window can read the file while the demo runs.
#include <fstream>
#include <string>

namespace ostrel::toolkit::win32::demo {

class EventLog {
 public:
  explicit EventLog(const std::string& path);
  void Write(const std::string& line);

 private:
  std::ofstream file_;
};

}  // namespace ostrel::toolkit::win32::demo
