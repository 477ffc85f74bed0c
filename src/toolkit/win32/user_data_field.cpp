/*
 * Reads a field strictly through the code page, and undoes a refused change by writing the held
 * bytes back.
 */
#include "toolkit/win32/user_data_field.h"

#include <algorithm>

#include "toolkit/win32/text_encoding.h"

namespace ostrel::toolkit::win32 {

std::optional<std::string> UserDataFieldText(HWND field) {
  return ToCodePage(WideWindowText(field));
}

void RestoreUserDataField(HWND field, const std::string& heldText) {
  const std::wstring held = CodePageToWide(heldText);
  const std::wstring shown = WideWindowText(field);
  // The caret goes to the first difference: held "abcd" against shown "abXcd" gives 2.
  const auto caret = std::mismatch(held.begin(), held.end(), shown.begin(), shown.end()).first;
  const auto at = static_cast<WPARAM>(caret - held.begin());
  SetWindowTextA(field, heldText.c_str());
  SendMessageW(field, EM_SETSEL, at, static_cast<LPARAM>(at));
}

}  // namespace ostrel::toolkit::win32
