#pragma once
// The script catalogue in the combo box MSL: Button5 adds the text of its edit field as a line,
// Button6 deletes the selected line. Each puts its change in Gesture.ini before the list shows it.
#include "context/program_context.h"
#include "model/list_rows.h"
#include "toolkit/combo_box.h"

namespace ostrel::binding {

// The catalogue box, and its list as rows of text.
struct CatalogueControls {
  toolkit::ComboBox& MSL;
  model::ListRows& MSLRows;
};

class ScriptCatalogue {
 public:
  ScriptCatalogue(ProgramContext& context, CatalogueControls controls);

  // Adds the edit field's text, unless the same line (Latin letters folded) is stored; the field
  // keeps its text and the list its selection.
  void Button5Click();
  // Deletes the selected line; the edit field still shows what it showed, so Add puts it back.
  void Button6Click();

 private:
  ProgramContext& context_;
  CatalogueControls controls_;
};

}  // namespace ostrel::binding
