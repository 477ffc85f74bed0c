/*
 * Keeps CheckBox1 and the Run value in step: the probe turns an existing value into a tick, and
 * the click handler turns the box's state into a write or a delete.
 */
#include "shell/autostart.h"

#include "toolkit/application.h"
#include "toolkit/error.h"

namespace ostrel::shell {

std::string AutostartCommand(const std::string& programFileNameUtf8) {
  return "\"" + programFileNameUtf8 + "\"";
}

// u8string yields char8_t, a type of its own since C++20, so the bytes are copied one by one into
// a plain string, with no conversion through the code page.
std::string ProgramFileName(const std::filesystem::path& modulePath) {
  const std::u8string text = modulePath.u8string();
  return std::string(text.begin(), text.end());
}

void Autostart::ProbeAtStartup() {
  if (context_.platform.registry.ValueExists(RunKey, AutostartValue))
    controls_.CheckBox1.SetChecked(true);
}

void Autostart::CheckBox1Click() {
  platform::Registry& registry = context_.platform.registry;
  if (!controls_.CheckBox1.Checked()) {
    registry.DeleteValue(RunKey, AutostartValue);
    return;
  }
  if (registry.WriteString(RunKey, AutostartValue,
                           AutostartCommand(ProgramFileName(context_.platform.kernel.ModulePath()))))
    return;
  // Shown without unwinding: the start-up sequence, which ticks the box, goes on.
  if (toolkit::Application* application = controls_.Form1.GetApplication())
    application->HandleException(
        toolkit::Error("Failed to set data for '" + std::string(AutostartValue) + "'"));
}

}  // namespace ostrel::shell
