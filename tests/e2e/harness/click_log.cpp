/*
 * Turns the log file into records and answers questions about them. Lines reads the whole file
 * anew on each call and the other methods filter its result, so an answer covers what has been
 * written by then and a test can ask again until it fits.
 */
#include "e2e/harness/click_log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace ostrel::e2e {

// A file that cannot be opened gives no lines, the same as an empty one.
std::vector<LogLine> ClickLog::Lines() const {
  std::vector<LogLine> lines;
  std::ifstream in(file_);
  for (std::string text; std::getline(in, text);) {
    if (!text.empty() && text.back() == '\r') text.pop_back();  // written in text mode
    std::istringstream fields(text);
    LogLine line;
    fields >> line.tick >> line.micros >> line.event >> line.first >> line.second;
    // Takes the rest with its blanks, so a hook line ending in "ldown 0" keeps both words; without
    // a detail it stays empty.
    std::getline(fields >> std::ws, line.detail);
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> ClickLog::Received() const {
  std::vector<std::string> events;
  for (const LogLine& line : Lines())
    if (line.event != "ready" && line.event != "closed" && line.event != "hook")
      events.push_back(line.event);
  return events;
}

std::vector<std::string> ClickLog::Hooked() const {
  std::vector<std::string> events;
  for (const LogLine& line : Lines())
    if (line.event == "hook") events.push_back(line.detail);
  return events;
}

std::u16string ClickLog::Typed() const {
  std::u16string typed;
  for (const LogLine& line : Lines())
    if (line.event == "char") typed += static_cast<char16_t>(line.first);
  return typed;
}

std::vector<std::string> ClickLog::Keys() const {
  std::vector<std::string> keys;
  for (const LogLine& line : Lines())
    if (line.event.find("key") != std::string::npos) keys.push_back(line.event + " " + std::to_string(line.first));
  return keys;
}

bool ClickLog::Has(const std::string& event) const {
  const std::vector<LogLine> lines = Lines();
  return std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) { return line.event == event; });
}

bool ClickLog::Active() const {
  const std::vector<LogLine> lines = Lines();
  // Searches from the end, as only the newest change counts; with none logged the answer is false.
  const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const LogLine& line) { return line.event == "active"; });
  return last != lines.rend() && last->first == 1;
}

}  // namespace ostrel::e2e
