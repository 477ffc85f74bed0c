#pragma once
// The window's texts in English and Russian: every hint, caption and menu item that changes with
// the language, in the order they are set.
#include <cstdint>

namespace ostrel::shell {

class TForm1;

// LanguageIndex 0 sets the English texts; any other value the Russian ones.
void ApplyLanguageTexts(TForm1& form, std::int32_t languageIndex);

}  // namespace ostrel::shell
