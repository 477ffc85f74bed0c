// uiprobe: reads and drives the program's main window from outside, for the end-to-end tests.
// Runs under Wine in the same virtual desktop as the program; see kProbeUsage for its commands.
#include <windows.h>

#include <string>
#include <vector>

#include "probe_commands.h"
#include "probe_input_commands.h"
#include "probe_report_commands.h"
#include "probe_shell_commands.h"
#include "probe_window.h"

namespace {

void WriteAll(DWORD handleKind, const std::string& text) {
  HANDLE handle = GetStdHandle(handleKind);
  DWORD written = 0;
  if (!text.empty()) WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::vector<std::wstring> arguments(argv + 1, argv + argc);
  if (arguments.empty() || arguments[0] == L"help") {
    WriteAll(STD_ERROR_HANDLE, ostrel::e2e::kProbeUsage);
    WriteAll(STD_ERROR_HANDLE, ostrel::e2e::kInputProbeUsage);
    WriteAll(STD_ERROR_HANDLE, ostrel::e2e::kReportProbeUsage);
    WriteAll(STD_ERROR_HANDLE, ostrel::e2e::kShellProbeUsage);
    return 2;
  }
  std::string out;
  try {
    const int code = ostrel::e2e::RunProbeCommand(arguments, out);
    WriteAll(STD_OUTPUT_HANDLE, out);
    return code;
  } catch (const ostrel::e2e::ProbeError& error) {
    WriteAll(STD_OUTPUT_HANDLE, out);
    WriteAll(STD_ERROR_HANDLE, std::string("uiprobe: ") + error.what() + "\n");
    return 1;
  }
}
