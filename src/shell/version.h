#pragma once
#include <string_view>

namespace ostrel::shell {

inline constexpr std::string_view Version = "1.45";
inline constexpr std::string_view ApplicationTitle = "Ostrel";
// Follows "Ostrel v" and the version in the window caption.
inline constexpr std::string_view CaptionCredit = " - mouse gestures, by the Ostrel developers";

}  // namespace ostrel::shell
