/*
 * Compares program names byte by byte with only A to Z folded, and adds or strips the bracketed
 * tail of a command list row.
 */
#include "model/program_name.h"

#include <algorithm>

namespace ostrel::model {
namespace {

char AsciiLower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

}  // namespace

bool SameProgram(std::string_view left, std::string_view right) {
  // The sizes must match first, since std::equal reads as many bytes of right as left has.
  return left.size() == right.size() &&
         std::equal(left.begin(), left.end(), right.begin(),
                    [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

std::string ProgramSuffix(std::string_view program) {
  if (program.empty()) return {};
  std::string suffix = "  [";
  suffix += program;
  suffix += ']';
  return suffix;
}

std::string_view WithoutProgramSuffix(std::string_view rowText, std::string_view program) {
  // Rebuilding the tail here keeps both directions in step; its match is case-sensitive.
  const std::string suffix = ProgramSuffix(program);
  if (!suffix.empty() && rowText.ends_with(suffix)) rowText.remove_suffix(suffix.size());
  return rowText;
}

}  // namespace ostrel::model
