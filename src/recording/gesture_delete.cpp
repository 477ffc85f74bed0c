#include "recording/gesture_delete.h"


#include "model/gesture_store.h"

namespace ostrel::recording {

namespace {

constexpr std::uint16_t DeleteKey = 46;

}  // namespace

GestureDelete::GestureDelete(model::GestureTable& table, model::ListRows& list1Rows,
                             model::ListRows& list2Rows, GesturePreview& preview,
                             model::StoreOpener openStore)
    : table_(table),
      list1Rows_(list1Rows),
      list2Rows_(list2Rows),
      preview_(preview),
      openStore_(std::move(openStore)) {}

void GestureDelete::Button3Click() {
  if (list1Rows_.ItemIndex() < 0) return;
  model::GestureStore store = openStore_(".\\Gesture.ini");
  model::DeleteGesture(table_, list1Rows_, list2Rows_, store);
  preview_.ClearImage();
}

void GestureDelete::List1KeyUp(std::uint16_t virtualKey) {
  if (virtualKey == DeleteKey) Button3Click();
}

}  // namespace ostrel::recording
