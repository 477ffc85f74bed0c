#pragma once
// The gesture table: every gesture as a row of step directions, its length and its command, and
// the operations that record and delete gestures. Rows 0..GestureCount-1 are in use; the list boxes
// List1 (row numbers) and List2 (commands) hold one row for each, so list row i stands for table
// row i, and the row selected in List1 is the selected gesture.
//
// The table holds 101 gestures of 101 steps and never writes past them: a step beyond the 101st is
// not taken, and a new gesture is not begun while 101 rows are in use.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/direction.h"

namespace ostrel::model {

class GestureStore;
class ListRows;

inline constexpr std::int32_t MaxGestures = 101;
inline constexpr std::int32_t MaxSteps = 101;

// A gesture's step directions: one cell for each of the 101 steps a row can hold.
using DirectionCells = std::array<Direction, MaxSteps>;

// One gesture: a row of the table. What Gesture.ini keeps of it, and under which keys, is listed
// once in row_fields.h.
struct GestureRow {
  // Cells past Length keep what was last written to them: the recognizer tests the next step of a
  // complete gesture against the cell right after its last step.
  DirectionCells Directions{};
  std::int32_t Length = 0;
  std::string Command;
  // The file name of the program the gesture belongs to ("firefox.exe"); empty: every program.
  std::string Program;
  friend bool operator==(const GestureRow&, const GestureRow&) = default;
};

struct GestureTable {
  std::array<GestureRow, MaxGestures> Rows{};
  std::int32_t GestureCount = 0;
};

// Starts a recording and returns its target row. A new gesture gets row GestureCount and its rows
// in both lists, the new List1 row selected; a continued gesture is the row selected in List1.
// Nothing when a new gesture would be the 102nd or no row is selected to continue.
std::optional<std::int32_t> BeginGesture(GestureTable& table, bool continueSelected, ListRows& list1,
                                         ListRows& list2);

// Appends a step to the row; a row of 101 steps takes no more.
void AppendStep(GestureTable& table, std::int32_t row, Direction direction);

// Shortens the row by one step; the direction stays in its cell. Nothing at length 0.
void RemoveLastStep(GestureTable& table, std::int32_t row);

// Ends a recording: counts a new gesture, and when the row has steps writes its angle text (for a
// new gesture every stored field of the row, so its command as bound during the recording, empty
// when none was), and then "Num", and puts them in the file (Close). When that is refused
// (StoreError) the count stays as it was; putting the row and the lists back is the recorder's. A
// row without steps writes nothing and stays in memory and in both lists.
void CommitGesture(GestureTable& table, std::int32_t row, bool isNew, const ListRows& list1,
                   GestureStore& store);

// Deletes the gesture selected in List1 and moves every later gesture down one row, in the store
// (the store's own values are moved), in memory and in List1; removes the rows from both lists and
// leaves none selected. The store's part is put in the file first (Close); when that is refused
// (StoreError) the table and the lists are left as they were. Nothing, and no store access, when
// no row is selected. Clearing the preview afterwards is the caller's.
void DeleteGesture(GestureTable& table, ListRows& list1, ListRows& list2, GestureStore& store);

}  // namespace ostrel::model
