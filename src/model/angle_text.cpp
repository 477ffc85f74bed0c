#include "model/angle_text.h"

#include "model/gesture_table.h"
#include "model/whole_number.h"

namespace ostrel::model {
namespace {

// The token as the error box can show it: a control byte other than a tab (a NUL would end the
// box's text there) is written as \x and its two hex digits; every other byte stays as it is.
std::string Visible(std::string_view token) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string shown;
  for (const char c : token) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7F) {
      shown += "\\x";
      shown += digits[byte >> 4];
      shown += digits[byte & 0xF];
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

std::string FormatAngleText(std::span<const Direction> directions, std::int32_t count) {
  std::string text;
  for (std::int32_t i = 0; i < count && static_cast<std::size_t>(i) < directions.size(); ++i) {
    text += std::to_string(directions[static_cast<std::size_t>(i)]);
    text += ' ';
  }
  return text;
}

void ParseAngleText(std::string_view text, GestureRow& row, const ErrorReport& report) {
  DirectionCells& cells = row.Directions;
  std::int32_t length = 0;
  while (!text.empty() && length < MaxSteps) {
    const auto blank = text.find(' ');
    const std::string_view token = text.substr(0, blank);
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    if (token.empty()) continue;
    if (const auto direction = ParseDecimalInteger(token)) {
      cells[static_cast<std::size_t>(length++)] = *direction;
    } else if (report) {
      std::string message(1, '\'');
      message += Visible(token);
      message += "' is not a valid integer value";
      report(message);
    }
  }
  row.Length = length;
}

}  // namespace ostrel::model
