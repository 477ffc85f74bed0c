#pragma once
// The main window's layout: whenever the client area changes size (the first time when the window
// is first shown), the controls take the places that the client width and height give them.

namespace ostrel::shell {

class TForm1;

// Places the controls for the form's client size; a control's other bounds keep their values.
void LayOutControls(TForm1& form);

}  // namespace ostrel::shell
