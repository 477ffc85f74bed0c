/*
 * Handles the catalogue's add and delete buttons: each handler opens its own store over
 * Gesture.ini and lets the model change file and rows together.
 */
#include "binding/script_catalogue.h"

#include <string>

#include "model/catalogue_lines.h"
#include "model/gesture_store.h"

namespace ostrel::binding {

ScriptCatalogue::ScriptCatalogue(ProgramContext& context, CatalogueControls controls)
    : context_(context), controls_(controls) {}

void ScriptCatalogue::Button5Click() {
  model::GestureStore store = context_.openStore(".\\Gesture.ini");
  model::AddCatalogueLine(store, controls_.MSLRows, controls_.MSL.Text());
}

void ScriptCatalogue::Button6Click() {
  if (controls_.MSL.ItemIndex() < 0) return;
  // Kept across the deletion, so removing the item cannot cost the user the field's text.
  const std::string shown = controls_.MSL.Text();
  model::GestureStore store = context_.openStore(".\\Gesture.ini");
  model::DeleteCatalogueLine(store, controls_.MSLRows);
  controls_.MSL.SetText(shown);
}

}  // namespace ostrel::binding
