/*
 * Sorts a run target by its text alone, without asking the file system, and cuts out its folder.
 * Scheme, drive and double-separator forms are tested before the search for a separator. Both
 * searches step by whole characters, so a second byte equal to a backslash is not taken for one.
 */
#include "parser/run_target.h"

namespace ostrel::parser {
namespace {

bool IsAsciiLetter(char character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsSeparator(char character) { return character == '\\' || character == '/'; }

// A scheme of two characters or more before a colon ("http:", "mailto:", "shell:"); one letter
// before it is a drive.
bool BeginsWithScheme(std::string_view target) {
  if (target.empty() || !IsAsciiLetter(target[0])) return false;
  std::size_t at = 1;
  while (at < target.size() && (IsAsciiLetter(target[at]) || (target[at] >= '0' && target[at] <= '9') ||
                                target[at] == '+' || target[at] == '.' || target[at] == '-'))
    ++at;
  // "C:\x" stops the scan at 1 and is no scheme; "http:" stops it at 4, on the colon, and is one.
  return at >= 2 && at < target.size() && target[at] == ':';
}

}  // namespace

TargetKind KindOfTarget(std::string_view target, const KeyboardFacts& facts) {
  if (BeginsWithScheme(target)) return TargetKind::Address;
  const bool drive = target.size() >= 2 && IsAsciiLetter(target[0]) && target[1] == ':';
  if (drive && target.size() >= 3 && IsSeparator(target[2])) return TargetKind::FullPath;
  if (target.size() >= 2 && IsSeparator(target[0]) && IsSeparator(target[1])) return TargetKind::FullPath;
  if (drive) return TargetKind::RelativePath;  // "C:tools\x.cmd": relative to that drive's folder
  for (std::size_t at = 0; at < target.size();) {
    const std::size_t length = facts.CharacterLength(target.substr(at));
    if (length == 1 && IsSeparator(target[at])) return TargetKind::RelativePath;
    at += length;
  }
  return TargetKind::BareName;
}

std::string DirectoryOf(std::string_view target, const KeyboardFacts& facts) {
  std::size_t cut = 0;
  for (std::size_t at = 0; at < target.size();) {
    const std::size_t length = facts.CharacterLength(target.substr(at));
    // The cut lies one past the backslash: "a\b\c.exe" ends with cut at 4 and gives "a\b\".
    if (length == 1 && target[at] == '\\') cut = at + 1;
    at += length;
  }
  return std::string(target.substr(0, cut));
}

}  // namespace ostrel::parser
