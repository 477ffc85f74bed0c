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
#include "model/gesture_store.h"
#include "model/gesture_table.h"

namespace ostrel::model {

struct RowField {
  // The field's key for table row `row`.
  std::string (*Key)(std::int32_t row);
  // The text the store keeps for the field.
  std::string (*Text)(const GestureRow& row);
  // Sets the field from the text a read of its key gives; what cannot be taken is reported.
  void (*Read)(GestureRow& row, std::string_view text, const ErrorReport& report);
  // An empty text is kept as an empty key; otherwise as no key at all, so that a file whose rows
  // never used the field keeps none of its keys.
  bool KeptWhenEmpty = true;
};

// Every stored field of a row, in the order their keys are written: the angle text (the steps),
// then the command, then the program.
std::span<const RowField> RowFields();

// Puts the field's text for row `row` into the store: a write, or for an empty text of a field not
// kept when empty, a delete of its key.
void StoreField(GestureStore& store, const RowField& field, std::int32_t row, const std::string& text);

// The keys of row `row`'s fields, in the order of RowFields.
std::vector<std::string> RowKeys(std::int32_t row);

}  // namespace ostrel::model
