#pragma once
// Starting with the logon: CheckBox1 ticked means the string value "Ostrel" under the user's Run
// key, holding the program's full file name in double quotes. Unquoted, a path with blanks in it
// ("C:\Program Files\...") would let a program at a shorter prefix of it start in its place.
#include <filesystem>
#include <string>

#include "context/program_context.h"
#include "toolkit/check_box.h"
#include "toolkit/form.h"

namespace ostrel::shell {

// Under HKEY_CURRENT_USER.
inline constexpr char RunKey[] = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr char AutostartValue[] = "Ostrel";

// The Run key's data for the program: its full file name between double quotes, in UTF-8 (the
// registry stores it as UTF-16, whatever the code page can spell).
std::string AutostartCommand(const std::string& programFileNameUtf8);
// The program's full file name in UTF-8.
std::string ProgramFileName(const std::filesystem::path& modulePath);

struct AutostartControls {
  toolkit::Form& Form1;  // owns the error box of a refused write
  toolkit::CheckBox& CheckBox1;
};

class Autostart {
 public:
  Autostart(ProgramContext& context, AutostartControls controls) : context_(context), controls_(controls) {}

  // Start-up: ticks CheckBox1 when the value exists, whatever its data, and so writes it again
  // with the path the program runs from now.
  void ProbeAtStartup();
  // Ticked: writes the value (creating the key when missing); a refused write is reported in the
  // default error box, and the box stays ticked. Clear: deletes the value; a missing one is fine.
  void CheckBox1Click();

 private:
  ProgramContext& context_;
  AutostartControls controls_;
};

}  // namespace ostrel::shell
