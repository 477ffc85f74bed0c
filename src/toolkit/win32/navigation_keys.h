#pragma once
// The keys that act on a form's controls as in a dialog: Tab and Shift+Tab move the keyboard focus
// in tab order, Enter presses a focused push button. Nothing else is taken: Enter elsewhere and
// Esc stay characters for the controls and the form's key preview (the recorder and the inline
// editor need them).
#include "toolkit/win32/windows_api.h"

namespace ostrel::toolkit::win32 {

// For every loop that takes messages from the queue (message_pump.h): when message is such a key
// inside a form, acts on it and answers true (the message is used up); otherwise false.
bool HandleNavigationKey(const MSG& message);

}  // namespace ostrel::toolkit::win32
