#pragma once
// A field whose text is user data (an edit, a combo box's edit field) holds only what the system
// code page can: the program keeps that text as 8-bit bytes, so a character outside the code page
// would be shown but stored as '?'. Typed characters are refused where they are typed (see
// ControlWindow's WM_CHAR); a text that comes in another way (pasted, an input method's string,
// set by another program) is refused here, when the field reports its change.
#include <optional>
#include <string>

#include "toolkit/win32/windows_api.h"

namespace ostrel::toolkit::win32 {

// The field's text in the code page; nothing when it shows a character the code page lacks.
std::optional<std::string> UserDataFieldText(HWND field);

// Gives a field that took such a text back the text it held before (heldText, 8-bit), with the
// caret where the refused change began. Its change notification is an echo for the caller.
void RestoreUserDataField(HWND field, const std::string& heldText);

}  // namespace ostrel::toolkit::win32
