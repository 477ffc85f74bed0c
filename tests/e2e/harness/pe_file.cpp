/*
 * Runs objdump and windres on a binary and picks facts out of their text output line by line. Both
 * readers keep small flags for the section they are in, because a line's meaning depends on the
 * heading before it. The parsing follows the tools' exact wording and spacing, so a change in
 * their output shows up as missing fields rather than as an error.
 */
#include "e2e/harness/pe_file.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <stdexcept>

#include "e2e/harness/child_process.h"

namespace ostrel::e2e {

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values other than EOF.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// A timeout counts as a failure just like a nonzero exit code, so callers never parse the output
// of a tool that was cut short.
std::string Run(std::vector<std::string> arguments) {
  const CommandResult result = RunCommand({arguments, {}, {}}, std::chrono::seconds(30));
  if (result.timedOut || result.exitCode != 0)
    throw std::runtime_error(Describe(arguments) + " failed: " + result.err);
  return result.out;
}

}  // namespace

PeDump DumpPe(const std::filesystem::path& file) {
  PeDump dump;
  std::istringstream lines(Run({OSTREL_MINGW_OBJDUMP, "-p", file.string()}));
  // Set by the name table's heading and cleared by the first line after it that does not start
  // with "[", so bracketed rows of other tables are not taken for exports.
  bool inExportNames = false;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (line.find("file format ") != std::string::npos)
      dump.format = line.substr(line.find("file format ") + 12);
    else if (first == "Magic")
      words >> dump.magic;
    else if (line.find("\tsymbols stripped") == 0)
      dump.symbolsStripped = true;
    else if (line.find("DLL Name:") != std::string::npos)
      dump.imports.push_back(line.substr(line.find("DLL Name:") + 10));
    else if (line.find("[Ordinal/Name Pointer] Table") != std::string::npos)
      inExportNames = true;
    else if (inExportNames && first.rfind("[", 0) == 0) {
      // "[   0] InstallHook": the name follows the closing bracket.
      dump.exports.push_back(line.substr(line.find(']') + 2));
    } else if (inExportNames)
      inExportNames = false;
  }
  return dump;
}

std::vector<std::string> ForeignImports(const PeDump& dump,
                                        const std::set<std::string>& alsoImportable) {
  static const std::set<std::string> kSystemDlls = {
      "kernel32.dll", "user32.dll",   "gdi32.dll",   "shell32.dll", "advapi32.dll",
      "comdlg32.dll", "comctl32.dll", "msvcrt.dll",  "ole32.dll",   "oleaut32.dll",
      "shlwapi.dll",  "uxtheme.dll",  "version.dll", "winmm.dll",   "imm32.dll",
      "msimg32.dll",
  };
  std::vector<std::string> foreign;
  // The table is in lower case, so the import is lowered for the lookup, but the result keeps the
  // binary's own spelling for messages.
  for (const auto& dll : dump.imports)
    if (!kSystemDlls.count(Lower(dll)) && !alsoImportable.count(Lower(dll))) foreign.push_back(dll);
  return foreign;
}

PeResources ReadPeResources(const std::filesystem::path& file) {
  std::istringstream lines(Run({OSTREL_MINGW_WINDRES, "-i", file.string(), "-O", "rc"}));
  PeResources resources;
  bool inIcon = false;
  bool inGroup = false;
  // Collects the lines of one icon between BEGIN and END, so that images can be compared as text.
  std::string icon;
  for (std::string line; std::getline(lines, line);) {
    // An icon group's element: "\020\020\000\000", 1, 32, 0x468L, 1,  (width, height as octal)
    if (line.find("/* RT_GROUP_ICON */") != std::string::npos) {
      inGroup = true;
      continue;
    }
    // Everything up to the group's END is consumed here and cannot be taken for icon data or a
    // version value.
    if (inGroup) {
      if (line == "END") {
        inGroup = false;
      } else if (const auto quote = line.find("\"\\"); quote != std::string::npos) {
        // The three digits after the backslash are octal: "\020" gives 16. A width of 256 does not
        // fit in the byte and is stored as 0.
        const int width = std::stoi(line.substr(quote + 2, 3), nullptr, 8);
        resources.iconSizes.push_back(width == 0 ? 256 : width);
      }
      continue;
    }
    // 1 3 /* RT_ICON */, then BEGIN, the data, END.
    if (line.find("/* RT_ICON */") != std::string::npos) {
      inIcon = true;
      icon.clear();
    } else if (inIcon && line == "END") {
      inIcon = false;
      resources.iconImages.push_back(icon);
    } else if (inIcon && line != "BEGIN") {
      icon += line + "\n";
    } else if (const auto value = line.find("VALUE \""); value != std::string::npos) {
      // VALUE "FileDescription", "Ostrel mouse gestures"; a text beyond ASCII comes as L"\251 ..."
      const auto nameEnd = line.find('"', value + 7);
      if (nameEnd == std::string::npos) continue;
      auto textStart = line.find(", \"", nameEnd);
      // Characters from the comma to the start of the text: 3 for a plain string, 4 when an L
      // precedes the quote.
      std::size_t skip = 3;
      if (textStart == std::string::npos && (textStart = line.find(", L\"", nameEnd)) != std::string::npos)
        skip = 4;
      // A value without a quoted text, such as a list of numbers, is left out.
      if (textStart == std::string::npos) continue;
      const auto textEnd = line.rfind('"');
      // Here the last quote is the opening one, so the text has no end on this line. An empty text
      // passes and is stored as empty.
      if (textEnd < textStart + skip) continue;
      resources.versionStrings[line.substr(value + 7, nameEnd - value - 7)] =
          line.substr(textStart + skip, textEnd - textStart - skip);
    }
  }
  // Sorted so that comparing two binaries does not depend on the order of their icons; iconSizes
  // keeps its order.
  std::sort(resources.iconImages.begin(), resources.iconImages.end());
  return resources;
}

}  // namespace ostrel::e2e
