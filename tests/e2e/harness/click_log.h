#pragma once
// The log of clicklog.exe, the test window that logs each button message it receives and, with
// --hook, every button event of the desktop as its own low-level hook sees it.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace ostrel::e2e {

// One line of clicklog's log: "<tick> <microseconds> <event> <first> <second> [<detail>]".
struct LogLine {
  unsigned long tick = 0;        // GetTickCount, the clock of Wine's debug timestamps
  unsigned long long micros = 0;  // the performance counter
  std::string event;
  // A button line: x and y. A key message or a character (--keys): its virtual key or UTF-16
  // unit, then 0.
  long first = 0;
  long second = 0;
  std::string detail;  // for hook lines: "<button event> <injected>"
};

class ClickLog {
 public:
  explicit ClickLog(std::filesystem::path file) : file_(std::move(file)) {}
  const std::filesystem::path& file() const { return file_; }

  std::vector<LogLine> Lines() const;
  // The button messages the window received, in order.
  std::vector<std::string> Received() const;
  // What clicklog's own hook saw, as "<event> <injected>".
  std::vector<std::string> Hooked() const;
  // The characters the window received (--keys), in order.
  std::u16string Typed() const;
  // The key messages it received (--keys), as "keydown 17".
  std::vector<std::string> Keys() const;
  bool Has(const std::string& event) const;
  // With --focus: whether the window is the active one, as its last change of activation said.
  bool Active() const;
  bool Ready() const { return Has("ready"); }
  bool Closed() const { return Has("closed"); }

 private:

  std::filesystem::path file_;
};

// For each hook line with `hooked` ("ldown 0"), the microseconds to the first later line for
// which `arrived` holds.
template <typename Arrived>
std::vector<long long> DelaysAfterHook(const std::vector<LogLine>& lines, const std::string& hooked,
                                       Arrived arrived) {
  std::vector<long long> delays;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].event != "hook" || lines[i].detail != hooked) continue;
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      if (arrived(lines[j])) {
        delays.push_back(static_cast<long long>(lines[j].micros - lines[i].micros));
        break;
      }
    }
  }
  return delays;
}

}  // namespace ostrel::e2e
