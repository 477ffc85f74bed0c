#pragma once
// The start-up load from Gesture.ini: the settings, applied to the controls so that their
// handlers run, and the gestures with their commands and the script catalogue.

namespace ostrel::shell {

class TForm1;

// Language, trigger button, trigger switch, start point, scale and recording mode, in that order.
void LoadSettings(TForm1& form);

// The gesture table, List1, List2 and the catalogue list of MSL. A bad step in an angle text is
// reported in an error box and skipped; the load goes on.
void LoadGestures(TForm1& form);

}  // namespace ostrel::shell
