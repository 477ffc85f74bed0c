#pragma once
// The delete of the selected gesture: Button3's click (also raised from code by a cancelled
// recording) and the Delete key in List1. Later gestures move down one row in the table, the
// store and List1; the preview is cleared.
#include <cstdint>
#include <string>

#include "model/gesture_table.h"
#include "model/list_rows.h"
#include "recording/gesture_preview.h"
#include "model/gesture_store.h"

namespace ostrel::recording {

class GestureDelete {
 public:
  // list1Rows, list2Rows: List1 and List2 as rows of text. openStore: opens the store
  // over Gesture.ini.
  GestureDelete(model::GestureTable& table, model::ListRows& list1Rows, model::ListRows& list2Rows,
                GesturePreview& preview, model::StoreOpener openStore);

  // Nothing, and no store access, when no row is selected.
  void Button3Click();
  // The Delete key (virtual-key code 46) deletes as Button3 does.
  void List1KeyUp(std::uint16_t virtualKey);

 private:
  model::GestureTable& table_;
  model::ListRows& list1Rows_;
  model::ListRows& list2Rows_;
  GesturePreview& preview_;
  model::StoreOpener openStore_;
};

}  // namespace ostrel::recording
