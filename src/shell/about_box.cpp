/*
 * Builds the about text from one table of lines per language and shows it in a message box. The
 * click handler reads LanguageIndex each time, so a language switch takes effect at the next
 * click, and an index without a table shows no box.
 */
#include "shell/about_box.h"

#include "platform/winapi_numbers.h"
#include "shell/version.h"

namespace ostrel::shell {
namespace {

// The indents count leading blanks: a message box aligns its text left, so only these shift the
// title and the thanks to the right.
struct AboutLines {
  const char* caption;
  std::size_t titleIndent;
  const char* credit;
  const char* greeting;
  std::size_t thanksIndent;
  const char* thanks;
};

const AboutLines kEnglish{"About", 20, "Made by the Ostrel developers",
                          "Greetings to everyone who draws with the mouse", 19, "Thanx 4 testing!"};
const AboutLines kRussian{"О программе", 25, "Сделано разработчиками Ostrel",
                          "Привет всем, кто рисует мышью", 18, "Пасиб за тестирование!"};

// Each doubled CR LF ends a line and leaves an empty one, setting the title and the thanks apart.
AboutText Compose(const AboutLines& lines) {
  const std::string title = std::string(lines.titleIndent, ' ') + "Ostrel v" + std::string(Version);
  const std::string thanks = std::string(lines.thanksIndent, ' ') + lines.thanks;
  return {lines.caption, title + "\r\n\r\n" + lines.credit + "\r\n" + lines.greeting + "\r\n\r\n" + thanks};
}

}  // namespace

std::optional<AboutText> AboutTextOf(std::int32_t languageIndex) {
  if (languageIndex == 0) return Compose(kEnglish);
  if (languageIndex == 1) return Compose(kRussian);
  return std::nullopt;
}

void AboutBox::Button7Click() {
  const std::optional<AboutText> about = AboutTextOf(context_.LanguageIndex);
  if (!about) return;
  context_.platform.shell.MessageBox(controls_.Form1.Handle(), about->text, about->caption, winapi::MbOk);
}

}  // namespace ostrel::shell
