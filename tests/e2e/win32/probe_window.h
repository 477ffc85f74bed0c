#pragma once
// What the probe reads from the program's windows. Everything that needs the program's thread
// goes through SendMessageTimeout, so a program busy in a loop that does not pump makes the
// probe fail with a message instead of hanging.
#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostrel::e2e {

// The program did not answer a message in time, or a control the caller named does not exist.
class ProbeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

HWND FindMainWindow();
// The first descendant of window (children of children included) with the control ID.
HWND FindControl(HWND window, int id);
std::vector<HWND> Descendants(HWND window);

std::wstring ClassOf(HWND window);
std::wstring TextOf(HWND window);
// The window's own WS_VISIBLE flag: a control of a hidden main window still counts as shown.
bool IsOwnVisible(HWND window);
Bounds OuterBounds(HWND window);  // in screen coordinates
Bounds BoundsInParent(HWND window);
Bounds ClientSize(HWND window);  // left and top are 0
// BM_GETCHECK for check boxes and radio buttons; no value for every other control.
std::optional<int> CheckState(HWND window);
// The window whose buddy the up-down control is, or null.
HWND UpDownBuddy(HWND upDown);

struct Rows {
  std::vector<std::wstring> texts;
  int selection = -1;
};
// The rows of a list box or of a combo box's list; throws for other controls.
Rows ReadRows(HWND window);
bool IsListBox(HWND window);
bool IsComboBox(HWND window);

// Sends a message with the probe's timeout; throws ProbeError when the program does not answer.
LRESULT SendWithTimeout(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace ostrel::e2e
