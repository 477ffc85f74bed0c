#include "model/gesture_table.h"

#include <utility>
#include <vector>

#include "model/angle_text.h"
#include "model/gesture_store.h"
#include "model/list_rows.h"
#include "model/row_fields.h"
#include "model/store_keys.h"

namespace ostrel::model {

namespace {

bool IsRow(std::int32_t row) { return row >= 0 && row < MaxGestures; }

}  // namespace

std::optional<std::int32_t> BeginGesture(GestureTable& table, bool continueSelected, ListRows& list1,
                                         ListRows& list2) {
  if (continueSelected) {
    const std::int32_t selected = list1.ItemIndex();
    if (!IsRow(selected)) return std::nullopt;
    return selected;
  }
  const std::int32_t row = table.GestureCount;
  if (!IsRow(row)) return std::nullopt;
  list1.Add(std::to_string(row));
  list2.Add("");
  list1.SetItemIndex(list1.Count() - 1);
  return row;
}

void AppendStep(GestureTable& table, std::int32_t row, Direction direction) {
  if (!IsRow(row)) return;
  GestureRow& gesture = table.Rows[static_cast<std::size_t>(row)];
  if (gesture.Length >= MaxSteps) return;
  gesture.Directions[static_cast<std::size_t>(gesture.Length)] = direction;
  ++gesture.Length;
}

void RemoveLastStep(GestureTable& table, std::int32_t row) {
  if (!IsRow(row)) return;
  std::int32_t& length = table.Rows[static_cast<std::size_t>(row)].Length;
  if (length > 0) --length;
}

void CommitGesture(GestureTable& table, std::int32_t row, bool isNew, const ListRows& list1,
                   GestureStore& store) {
  if (!IsRow(row)) return;
  const GestureRow& gesture = table.Rows[static_cast<std::size_t>(row)];
  const std::string text = FormatAngleText(gesture.Directions, gesture.Length);
  const std::int32_t count = isNew ? table.GestureCount + 1 : list1.Count();
  if (text.empty()) {
    table.GestureCount = count;
    return;
  }
  if (isNew) {
    // Every field of a new gesture as the row holds it: a command bound during the recording
    // stays, and a key left by a hand-edited count below the stored rows cannot bind it.
    for (const RowField& field : RowFields()) StoreField(store, field, row, field.Text(gesture));
  } else {
    store.WriteString(MainSection, AngleKey(row), text);
  }
  store.WriteInteger(MainSection, GestureCountKey, count);
  // In the file before the count: a refused replace leaves the table counting what the file does.
  store.Close();
  table.GestureCount = count;
}

void DeleteGesture(GestureTable& table, ListRows& list1, ListRows& list2, GestureStore& store) {
  const std::int32_t selected = list1.ItemIndex();
  const std::int32_t count = table.GestureCount;
  // The lists mirror the table, so a selected row is always below the count.
  if (selected < 0 || selected >= count || count > MaxGestures) return;

  // The store's part first, put in the file as one replace: when the file refuses it, the table
  // and the lists stay as they were, as the file does.
  for (const std::string& key : RowKeys(selected)) store.DeleteKey(MainSection, key);
  for (std::int32_t i = selected + 1; i < count; ++i) {
    for (const RowField& field : RowFields())
      StoreField(store, field, i - 1, store.ReadString(MainSection, field.Key(i), ""));
  }
  for (const std::string& key : RowKeys(count - 1)) store.DeleteKey(MainSection, key);
  store.WriteInteger(MainSection, GestureCountKey, count - 1);
  store.Close();

  for (std::int32_t i = selected + 1; i < count; ++i) {
    table.Rows[static_cast<std::size_t>(i - 1)] = std::move(table.Rows[static_cast<std::size_t>(i)]);
    list1.SetItem(i, std::to_string(i - 1));
  }
  // The vacated last row is an empty one whose cells are those of the first row past the table's
  // end; at 101 gestures there is none, and they take the never-written value 0.
  GestureRow vacated;
  if (count < MaxGestures) vacated.Directions = table.Rows[static_cast<std::size_t>(count)].Directions;
  table.Rows[static_cast<std::size_t>(count - 1)] = std::move(vacated);
  table.GestureCount = count - 1;

  list2.Delete(selected);
  list1.Delete(selected);
  list1.SetItemIndex(-1);
}

}  // namespace ostrel::model
