#pragma once
// The about box behind Button7: the program's name and version, who made it, a greeting and a
// thank-you, in the current language.
#include <optional>
#include <string>

#include "context/program_context.h"
#include "toolkit/form.h"

namespace ostrel::shell {

struct AboutText {
  std::string caption;
  std::string text;  // lines separated by CR LF, none after the last
};

// The box's texts for LanguageIndex 0 and 1; nothing for any other value.
std::optional<AboutText> AboutTextOf(std::int32_t languageIndex);

struct AboutControls {
  toolkit::Form& Form1;  // owns the box
};

class AboutBox {
 public:
  AboutBox(ProgramContext& context, AboutControls controls) : context_(context), controls_(controls) {}

  // A message box with OK only, owned by the main window; it waits in the box's own loop.
  void Button7Click();

 private:
  ProgramContext& context_;
  AboutControls controls_;
};

}  // namespace ostrel::shell
