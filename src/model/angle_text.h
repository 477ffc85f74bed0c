#pragma once
// The angle text: a gesture's steps as stored, each direction in decimal followed by one blank.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "model/direction.h"

namespace ostrel::model {

struct GestureRow;

// Receives the text of an error box for the user; the load goes on after it.
using ErrorReport = std::function<void(const std::string&)>;

// The first `count` directions, each followed by a blank: 90 and 180 give "90 180 ".
std::string FormatAngleText(std::span<const Direction> directions, std::int32_t count);

// Fills a row's steps from an angle text as a read gives it. The blank-separated tokens become the
// row's steps in order, at most 101. Empty tokens (blanks in a row) are skipped; any
// other token that is no decimal whole number is reported as "'<token>' is not a valid integer
// value" and skipped, its control bytes but the tab (a NUL among them) written as \x and two hex
// digits. An empty text gives a row without steps.
void ParseAngleText(std::string_view text, GestureRow& row, const ErrorReport& report);

}  // namespace ostrel::model
