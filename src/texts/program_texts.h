#pragma once
// The program's own texts that more than one part of it shows, in English and Russian (UTF-8).
// A part that shows one of them picks it with InLanguage, so a language the program has no texts
// for shows nothing new.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ostrel::texts {

struct Text {
  std::string_view english;
  std::string_view russian;
};

// LanguageIndex 0 English, 1 Russian; nothing for any other value.
constexpr std::optional<std::string_view> InLanguage(const Text& text, std::int32_t languageIndex) {
  if (languageIndex == 0) return text.english;
  if (languageIndex == 1) return text.russian;
  return std::nullopt;
}

// Button1 while no run is in progress, and while one is.
inline constexpr Text Start{"Start", "Старт"};
inline constexpr Text Waiting{"Waiting...", "Ожидание"};
// Button2 while no recording runs, and while one does.
inline constexpr Text Record{"Record", "Запись"};
inline constexpr Text Recording{"Recording...", "Записывается"};
// The box shown when a script command does not parse.
inline constexpr Text ParseError{
    "Parse error! To correct this error\r\ninstall standart Parser.dll!",
    "Ошибка Parser'а! Чтобы избежать этой ошибки,\r\nпоставьте стандартный Parser.dll!"};

}  // namespace ostrel::texts
