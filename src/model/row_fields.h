#pragma once
// What Gesture.ini keeps of a gesture row: each field under a key of its own in section "Main",
// named by the row's number. The delete, the commit and the load go over this one list, so a field
// added to GestureRow is added here and nowhere else in the store's code.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/angle_text.h"
#include "model/gesture_table.h"

namespace ostrel::model {

struct RowField {
  // The field's key for table row `row`.
  std::string (*Key)(std::int32_t row);
  // The text the store keeps for the field.
  std::string (*Text)(const GestureRow& row);
  // Sets the field from the text a read of its key gives; what cannot be taken is reported.
  void (*Read)(GestureRow& row, std::string_view text, const ErrorReport& report);
};

// Every stored field of a row, in the order their keys are written: the angle text (the steps),
// then the command.
std::span<const RowField> RowFields();

// The keys of row `row`'s fields, in the order of RowFields.
std::vector<std::string> RowKeys(std::int32_t row);

}  // namespace ostrel::model
