#include "model/gesture_table.h"

#include "model/angle_text.h"
#include "model/gesture_store.h"
#include "model/list_rows.h"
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
  std::int32_t& length = table.GestureLengths[static_cast<std::size_t>(row)];
  if (length >= MaxSteps) return;
  table.GestureDirections[static_cast<std::size_t>(row)][static_cast<std::size_t>(length)] = direction;
  ++length;
}

void RemoveLastStep(GestureTable& table, std::int32_t row) {
  if (!IsRow(row)) return;
  std::int32_t& length = table.GestureLengths[static_cast<std::size_t>(row)];
  if (length > 0) --length;
}

void CommitGesture(GestureTable& table, std::int32_t row, bool isNew, const ListRows& list1,
                   GestureStore& store) {
  if (!IsRow(row)) return;
  const std::size_t r = static_cast<std::size_t>(row);
  const std::string text = FormatAngleText(table.GestureDirections[r], table.GestureLengths[r]);
  if (isNew) {
    ++table.GestureCount;
  } else {
    table.GestureCount = list1.Count();
  }
  if (text.empty()) return;
  store.WriteString(MainSection, AngleKey(row), text);
  // A key left by a hand-edited count below the stored rows must not bind the new gesture.
  if (isNew) store.WriteString(MainSection, CommandKey(row), "");
  store.WriteInteger(MainSection, GestureCountKey, table.GestureCount);
}

void DeleteGesture(GestureTable& table, ListRows& list1, ListRows& list2, GestureStore& store) {
  const std::int32_t selected = list1.ItemIndex();
  const std::int32_t count = table.GestureCount;
  // The lists mirror the table, so a selected row is always below the count.
  if (selected < 0 || selected >= count || count > MaxGestures) return;

  // The store's part first, put in the file as one replace: when the file refuses it, the table
  // and the lists stay as they were, as the file does.
  store.DeleteKey(MainSection, AngleKey(selected));
  store.DeleteKey(MainSection, CommandKey(selected));
  for (std::int32_t i = selected + 1; i < count; ++i) {
    store.WriteString(MainSection, AngleKey(i - 1), store.ReadString(MainSection, AngleKey(i), ""));
    store.WriteString(MainSection, CommandKey(i - 1), store.ReadString(MainSection, CommandKey(i), ""));
  }
  store.DeleteKey(MainSection, AngleKey(count - 1));
  store.DeleteKey(MainSection, CommandKey(count - 1));
  store.WriteInteger(MainSection, GestureCountKey, count - 1);
  store.Close();

  for (std::int32_t i = selected + 1; i < count; ++i) {
    const std::size_t from = static_cast<std::size_t>(i);
    const std::size_t to = from - 1;
    table.GestureCommands[to] = table.GestureCommands[from];
    table.GestureDirections[to] = table.GestureDirections[from];
    table.GestureLengths[to] = table.GestureLengths[from];
    list1.SetItem(i, std::to_string(i - 1));
  }
  // The vacated last row takes the cells of the first row past the table's end; at 101 gestures
  // there is none, and it takes the never-written value 0.
  const std::size_t last = static_cast<std::size_t>(count - 1);
  table.GestureCommands[last].clear();
  table.GestureLengths[last] = 0;
  if (count < MaxGestures) {
    table.GestureDirections[last] = table.GestureDirections[static_cast<std::size_t>(count)];
  } else {
    table.GestureDirections[last].fill(0);
  }
  table.GestureCount = count - 1;

  list2.Delete(selected);
  list1.Delete(selected);
  list1.SetItemIndex(-1);
}

}  // namespace ostrel::model
