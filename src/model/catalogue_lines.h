#pragma once
// The script catalogue's lines in section "Messages": "NumOfMessages" counts them, and line k,
// counted from 1, lives under the decimal text of k. The items of the catalogue box stand for the
// keys one above their index. Each change writes the whole section as the items will show it
// (the count, the keys 1 to n, no other key), so that a hand-edited section with gaps, a count
// that does not match or keys beyond it loses no shown line and brings back no hidden one. Each
// operation puts its store part in the file (Close) before it changes the items, so a refused
// replace (StoreError) leaves the items as the file has them.
#include <string>
#include <string_view>

#include "model/gesture_store.h"
#include "model/list_rows.h"

namespace ostrel::model {

// Two lines are the same when they are equal with the letters A to Z taken as a to z; every other
// byte (Cyrillic letters among them) must match as it is.
bool SameCatalogueLine(std::string_view first, std::string_view second);

// Adds `text`, unchanged, as the last line, and then appends it to the items. Nothing when a key
// from 1 to the count holds the same line, compared whole (a missing key reads as the empty text).
// Returns whether the line was added.
bool AddCatalogueLine(GestureStore& store, ListRows& catalogue, const std::string& text);

// Deletes the selected item: the section is written without it, every later line a key lower, and
// then the item leaves the list. Nothing, and no store access, while no item is selected.
void DeleteCatalogueLine(GestureStore& store, ListRows& catalogue);

}  // namespace ostrel::model
