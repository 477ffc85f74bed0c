#pragma once
// The script catalogue's lines in section "Messages": "NumOfMessages" counts them, and line k,
// counted from 1, lives under the decimal text of k. The items of the catalogue box stand for the
// keys one above their index. Each operation puts its store part in the file (Close) before it
// changes the items, so a refused replace (StoreError) leaves the items as the file has them.
#include <string>
#include <string_view>

#include "model/gesture_store.h"
#include "model/list_rows.h"

namespace ostrel::model {

// Two lines are the same when they are equal with the letters A to Z taken as a to z; every other
// byte (Cyrillic letters among them) must match as it is.
bool SameCatalogueLine(std::string_view first, std::string_view second);

// Adds `text`, unchanged, under the key one above the stored count, raises the count, and then
// appends it to the items. Nothing when a key from 1 to the count holds the same line (a missing
// key reads as the empty text). Returns whether the line was added.
bool AddCatalogueLine(GestureStore& store, ListRows& catalogue, const std::string& text);

// Deletes the selected item: each later item's key receives the line of the key above it (the
// store's own values), the key of the last item goes, "NumOfMessages" drops by one, and then the
// item leaves the list. Nothing, and no store access, while no item is selected.
void DeleteCatalogueLine(GestureStore& store, ListRows& catalogue);

}  // namespace ostrel::model
