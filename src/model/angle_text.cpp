#include "model/angle_text.h"

#include "model/gesture_table.h"
#include "model/whole_number.h"

namespace ostrel::model {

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
      message += token;
      message += "' is not a valid integer value";
      report(message);
    }
  }
  row.Length = length;
}

}  // namespace ostrel::model
