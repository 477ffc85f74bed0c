/*
 * Fills the table, both lists and the catalogue from one held copy of the store. Bad steps are
 * gathered during the row loop and reported once everything is loaded.
 */
#include "model/gesture_load.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/program_name.h"
#include "model/row_fields.h"
#include "model/script_label.h"
#include "model/store_keys.h"

namespace ostrel::model {

void LoadCatalogue(GestureStore& store, ListRows& catalogue) {
  const std::int32_t count = store.ReadInteger(MessagesSection, CatalogueCountKey, 0);
  if (count <= 0) return;
  std::vector<std::string> lines = store.NumberedValues(MessagesSection, count);
  // NumberedValues gives the file's spelling, so blanks and quotes around a line are taken off
  // here.
  for (std::string& line : lines) line = GestureStore::ValueAsRead(line);
  catalogue.AddAll(lines);
}

void LoadGestures(GestureStore& store, GestureTable& table, ListRows& list1, ListRows& list2,
                  ListRows& catalogue, const ErrorReport& report) {
  // One box for the whole load, however many steps are bad: the first, and how many followed.
  std::string firstBadStep;
  std::int64_t moreBadSteps = 0;
  const ErrorReport countBadStep = [&](const std::string& message) {
    // An empty text means no bad step so far; with three bad steps the first is kept and the
    // counter ends at 2.
    if (firstBadStep.empty()) {
      firstBadStep = message;
    } else {
      ++moreBadSteps;
    }
  };
  // The file is read once for all the keys below.
  store.HoldFile();
  // The clamp also keeps the row index below inside the table.
  const std::int32_t count = std::clamp(store.ReadInteger(MainSection, GestureCountKey, 0), 0, MaxGestures);
  table.GestureCount = count;
  LoadCatalogue(store, catalogue);
  for (std::int32_t row = 0; row < count; ++row) {
    GestureRow& gesture = table.Rows[static_cast<std::size_t>(row)];
    for (const RowField& field : RowFields())
      field.Read(gesture, store.ReadString(MainSection, field.Key(row), ""), countBadStep);
    list1.Add(std::to_string(row));
    // Built after the fields are read, because it shows the row's command and program.
    list2.Add(CommandRowText(gesture.Command) + ProgramSuffix(gesture.Program));
  }
  if (firstBadStep.empty() || !report) return;
  if (moreBadSteps > 0) {
    firstBadStep += "\r\n" + std::to_string(moreBadSteps) +
                    " more steps in Gesture.ini are no whole numbers either; all of them were skipped.";
  }
  report(firstBadStep);
}

}  // namespace ostrel::model
