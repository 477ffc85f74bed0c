#pragma once
// The delete of the selected gesture: Button3's click (also raised from code by a cancelled
// recording) and the Delete key in List1. Later gestures move down one row in the table, the
// store and List1; the preview is cleared.
#include <cstdint>

#include "context/program_context.h"
#include "model/list_rows.h"
#include "recording/gesture_preview.h"
#include "toolkit/button.h"

namespace ostrel::recording {

// List1 and List2 as rows of text, and Button3, the delete button, which a recording disables.
struct DeleteControls {
  model::ListRows& List1Rows;
  model::ListRows& List2Rows;
  toolkit::Button& Button3;
};

class GestureDelete {
 public:
  GestureDelete(ProgramContext& context, DeleteControls controls, GesturePreview& preview);

  // Nothing, and no store access, when no row is selected.
  void Button3Click();
  // The Delete key (virtual-key code 46) deletes as Button3 does, and like it not while a
  // recording runs: the row being recorded is not in the store yet.
  void List1KeyUp(std::uint16_t virtualKey);

 private:
  ProgramContext& context_;
  DeleteControls controls_;
  GesturePreview& preview_;
};

}  // namespace ostrel::recording
