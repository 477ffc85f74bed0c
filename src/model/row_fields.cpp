/*
 * Ties each stored field of a gesture row to its key, its text and its way back into the row
 * through one table. StoreField works on one entry of it, and RowKeys walks it, so the keys come
 * out in table order.
 */
#include "model/row_fields.h"

#include <array>

#include "model/store_keys.h"

namespace ostrel::model {

namespace {

// The program alone turns KeptWhenEmpty off; an empty command is still written, as an empty key.
const std::array<RowField, 3> kRowFields{{
    {AngleKey, [](const GestureRow& row) { return FormatAngleText(row.Directions, row.Length); },
     [](GestureRow& row, std::string_view text, const ErrorReport& report) { ParseAngleText(text, row, report); }},
    {CommandKey, [](const GestureRow& row) { return row.Command; },
     [](GestureRow& row, std::string_view text, const ErrorReport&) { row.Command = text; }},
    {ProgramKey, [](const GestureRow& row) { return row.Program; },
     [](GestureRow& row, std::string_view text, const ErrorReport&) { row.Program = text; }, false},
}};

}  // namespace

std::span<const RowField> RowFields() { return kRowFields; }

void StoreField(GestureStore& store, const RowField& field, std::int32_t row, const std::string& text) {
  // The delete also drops an earlier value: when row 4 loses its program, "p4" goes.
  if (text.empty() && !field.KeptWhenEmpty) {
    store.DeleteKey(MainSection, field.Key(row));
  } else {
    store.WriteString(MainSection, field.Key(row), text);
  }
}

std::vector<std::string> RowKeys(std::int32_t row) {
  std::vector<std::string> keys;
  keys.reserve(kRowFields.size());
  for (const RowField& field : kRowFields) keys.push_back(field.Key(row));
  return keys;
}

}  // namespace ostrel::model
