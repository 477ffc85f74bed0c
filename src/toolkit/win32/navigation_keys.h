#pragma once
// Moving the keyboard focus between a form's controls with Tab and Shift+Tab, in tab order, as a
// dialog does. Only Tab is taken: Enter and Esc stay characters for the controls and the form's
// key preview (the recorder and the inline editor need them).
#include "toolkit/win32/windows_api.h"

namespace ostrel::toolkit::win32 {

// For the message loop: when message is a Tab press inside a form, moves the focus and answers
// true (the message is used up); otherwise false.
bool HandleNavigationKey(const MSG& message);

}  // namespace ostrel::toolkit::win32
