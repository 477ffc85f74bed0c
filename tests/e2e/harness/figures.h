#pragma once
// Figures that the end-to-end tests, the soak and the benchmarks under Wine measure and report
// (never assert).
#include <algorithm>
#include <iostream>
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

// A figure for scripts/bench, which collects the lines "figure <name> <value>" of a run's output.
inline void PrintFigure(const std::string& name, long long value) {
  std::cout << "figure\t" << name << "\t" << value << std::endl;
}

// The values separated by blanks, for a report line.
inline std::string Joined(const std::vector<long long>& values) {
  std::ostringstream text;
  for (long long value : values) text << value << " ";
  return text.str();
}

}  // namespace ostrel::e2e
