#pragma once
// What the MinGW tools read from a Windows binary: its format, imports and exports (objdump),
// and its version strings and icon images (windres, which turns a binary's resources back into a
// resource script).
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::e2e {

struct PeDump {
  std::string format;                 // "pei-i386"
  std::string magic;                  // "010b" for PE32
  bool symbolsStripped = false;       // the file header's flag: no symbol table
  std::vector<std::string> imports;   // DLL names
  std::vector<std::string> exports;   // exported names
};
// Throws std::runtime_error when objdump fails.
PeDump DumpPe(const std::filesystem::path& file);

// The DLLs the binary imports that are neither a DLL every Windows installation has nor one of
// alsoImportable (lower-case names; the imports match in any letter case). Anything else, a MinGW
// runtime DLL (libstdc++-6, libgcc_s_dw2-1, libwinpthread-1) above all, would have to ship
// beside the program and does not.
std::vector<std::string> ForeignImports(const PeDump& dump,
                                        const std::set<std::string>& alsoImportable = {});

struct PeResources {
  std::map<std::string, std::string> versionStrings;  // the StringFileInfo values by name
  std::vector<std::string> iconImages;  // each RT_ICON's data as windres writes it, sorted
  std::vector<int> iconSizes;           // the widths the icon groups list, 256 for 0, in order
};
// Throws std::runtime_error when windres fails.
PeResources ReadPeResources(const std::filesystem::path& file);

}  // namespace ostrel::e2e
