/*
 * Passes the table, both lists and a newly opened store to model::DeleteGesture, then clears the
 * preview; the Delete key takes the same path.
 */
#include "recording/gesture_delete.h"

#include "model/gesture_store.h"
#include "platform/winapi_numbers.h"

namespace ostrel::recording {

GestureDelete::GestureDelete(ProgramContext& context, DeleteControls controls,
                             GesturePreview& preview)
    : context_(context), controls_(controls), preview_(preview) {}

void GestureDelete::Button3Click() {
  if (controls_.List1Rows.ItemIndex() < 0) return;
  model::GestureStore store = context_.openStore(".\\Gesture.ini");
  model::DeleteGesture(context_.table, controls_.List1Rows, controls_.List2Rows, store);
  preview_.ClearImage();
}

void GestureDelete::List1KeyUp(std::uint16_t virtualKey) {
  // The enabled state is tested here because Button3Click does not look at it.
  if (virtualKey == winapi::VkDelete && controls_.Button3.Enabled()) Button3Click();
}

}  // namespace ostrel::recording
