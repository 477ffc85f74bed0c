#pragma once
// Sections and keys of Gesture.ini. Key names compare without regard to the case of A to Z, so the
// binding's "A3" and the load's "a3" are one key; no key has leading zeros.
#include <cstdint>
#include <string>
#include <string_view>

namespace ostrel::model {

inline constexpr std::string_view MainSection = "Main";
inline constexpr std::string_view MessagesSection = "Messages";

inline constexpr std::string_view LanguageKey = "Language";
inline constexpr std::string_view MouseButtonKey = "MB";
inline constexpr std::string_view UseMouseKey = "UM";
inline constexpr std::string_view StartPointXKey = "x2";
inline constexpr std::string_view StartPointYKey = "y2";
inline constexpr std::string_view ScaleKey = "Scale";
inline constexpr std::string_view AimedRecordingKey = "AR";
inline constexpr std::string_view GestureCountKey = "Num";
inline constexpr std::string_view CatalogueCountKey = "NumOfMessages";

// The angle text of table row `row` lives under the decimal text of row + 1.
std::string AngleKey(std::int32_t row);
// The command of table row `row` lives under "a" followed by the decimal text of row.
std::string CommandKey(std::int32_t row);
// The same key as the command list's bindings spell it: "A" followed by the decimal text of row.
std::string BindingKey(std::int32_t row);
// The program that table row `row` belongs to lives under "p" followed by the decimal text of row.
std::string ProgramKey(std::int32_t row);
// Catalogue line `line`, counted from 1, lives under the decimal text of line.
std::string CatalogueKey(std::int32_t line);

}  // namespace ostrel::model
