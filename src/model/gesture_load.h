#pragma once
// The start-up load of the gestures, their commands and the script catalogue from Gesture.ini.
#include "model/angle_text.h"
#include "model/gesture_store.h"
#include "model/gesture_table.h"
#include "model/list_rows.h"

namespace ostrel::model {

// Fills the table from "Num" and the angle and command keys, and both lists with one row for every
// table row: List1 its number, List2 its command, or "*" and the label for a script command. Also
// fills the catalogue (LoadCatalogue). A "Num" above 101 loads the first 101 rows, below 0 none; a
// row whose angle key is missing or empty loads without steps and keeps its list rows. Steps that
// are no whole numbers are skipped and reported once, after the load: the first one's text
// ("'<token>' is not a valid integer value"), and on a second line how many more there were. The
// load reads the file once and never writes it.
void LoadGestures(GestureStore& store, GestureTable& table, ListRows& list1, ListRows& list2,
                  ListRows& catalogue, const ErrorReport& report);

// Appends the lines of section "Messages" to the catalogue's items: the keys 1 to "NumOfMessages"
// that exist, in key order, in one AddAll; missing keys are skipped, an empty value gives an
// empty item.
void LoadCatalogue(GestureStore& store, ListRows& catalogue);

}  // namespace ostrel::model
