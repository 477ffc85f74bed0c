#pragma once
// Figures that the end-to-end tests measure and report (never assert).
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace ostrel::e2e {

// The middle value (the upper one of an even count); -1 for none.
inline long long Median(std::vector<long long> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The values separated by blanks, for a report line.
inline std::string Joined(const std::vector<long long>& values) {
  std::ostringstream text;
  for (long long value : values) text << value << " ";
  return text.str();
}

}  // namespace ostrel::e2e
