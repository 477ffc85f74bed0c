/*
 * Finds the program's windows and reads their state from another process. Handles, classes, styles
 * and rectangles come straight from the system, while texts, check states and list rows are asked
 * of the owning thread through SendWithTimeout. A thread that gives no answer thus turns into a
 * ProbeError. Nothing is cached, so each call sees the windows as they are at that moment.
 */
#include "probe_window.h"

#include <commctrl.h>

#include <string>
#include <string_view>

#include "shell/control_ids.h"
#include "toolkit/win32/window_classes.h"

namespace ostrel::e2e {

namespace {

// Applies to each message, not to a whole command: ReadRows sends two messages per row, so a slow
// program that still answers can take far longer in all.
constexpr UINT kAnswerTimeoutMs = 3000;

BOOL CALLBACK CollectChild(HWND child, LPARAM collected) {
  reinterpret_cast<std::vector<HWND>*>(collected)->push_back(child);
  return TRUE;
}

// Window class names are compared without regard to case, as the system itself treats them.
bool ClassIs(HWND window, const wchar_t* name) {
  return _wcsicmp(ClassOf(window).c_str(), name) == 0;
}

}  // namespace

LRESULT SendWithTimeout(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  // The return value reports whether the message was answered, and result carries the answer, so
  // an answer of 0 is not taken for a failure. SMTO_ABORTIFHUNG gives up before the time-out if
  // the system already regards the thread as hung.
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG,
                           kAnswerTimeoutMs, &result))
    throw ProbeError("the program did not answer message 0x" + std::to_string(message));
  return static_cast<LRESULT>(result);
}

HWND FindMainWindow() {
  // The program's dialogs are of the same class, owned by the main window.
  for (HWND window = FindWindowExW(nullptr, nullptr, toolkit::win32::kFormClass, nullptr); window;
       window = FindWindowExW(nullptr, window, toolkit::win32::kFormClass, nullptr)) {
    wchar_t ownerClass[64] = L"";
    if (HWND owner = GetWindow(window, GW_OWNER)) GetClassNameW(owner, ownerClass, 64);
    // A window without an owner leaves ownerClass empty and is accepted, as is one owned by a
    // window of another class. Hidden windows are found too.
    if (std::wstring_view(ownerClass) != toolkit::win32::kFormClass) return window;
  }
  return nullptr;
}

std::vector<HWND> Descendants(HWND window) {
  std::vector<HWND> collected;
  // The enumeration already includes children of children, so no recursion is needed. It finishes
  // before it returns, which keeps the pointer to the local vector valid in the callback.
  EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&collected));
  return collected;
}

HWND FindControl(HWND window, int id) {
  for (HWND child : Descendants(window))
    if (GetDlgCtrlID(child) == id) return child;
  return nullptr;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

std::wstring TextOf(HWND window) {
  // GetWindowText does not fetch the text of a control in another process, so the messages are
  // sent directly. The reported length may exceed the real one: for 5 the buffer has 6 units, and
  // if 3 are copied the text is cut to 3.
  const auto length = static_cast<std::size_t>(SendWithTimeout(window, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  const auto copied = static_cast<std::size_t>(
      SendWithTimeout(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  text.resize(copied < length ? copied : length);
  return text;
}

bool IsOwnVisible(HWND window) {
  return (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

Bounds OuterBounds(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

Bounds BoundsInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // Maps the top left and bottom right corners as two points, from the screen to the parent's
  // client area.
  MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

Bounds ClientSize(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return {0, 0, rect.right, rect.bottom};
}

std::optional<int> CheckState(HWND window) {
  if (!ClassIs(window, L"Button")) return std::nullopt;
  // Push buttons and group boxes are of the Button class as well, so the style's type bits decide.
  // A three-state box can also answer 2, for indeterminate.
  switch (GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return static_cast<int>(SendWithTimeout(window, BM_GETCHECK, 0, 0));
    default:
      return std::nullopt;
  }
}

HWND UpDownBuddy(HWND upDown) {
  // The class is checked first because UDM_GETBUDDY lies in the range where each window class
  // gives message numbers its own meaning.
  if (!ClassIs(upDown, UPDOWN_CLASSW)) return nullptr;
  return reinterpret_cast<HWND>(SendWithTimeout(upDown, UDM_GETBUDDY, 0, 0));
}

bool IsListBox(HWND window) { return ClassIs(window, L"ListBox"); }
bool IsComboBox(HWND window) { return ClassIs(window, L"ComboBox"); }

Rows ReadRows(HWND window) {
  const bool listBox = IsListBox(window);
  if (!listBox && !IsComboBox(window))
    throw ProbeError("not a list box or combo box: " + std::to_string(GetDlgCtrlID(window)));
  const UINT countMessage = listBox ? LB_GETCOUNT : CB_GETCOUNT;
  const UINT lengthMessage = listBox ? LB_GETTEXTLEN : CB_GETLBTEXTLEN;
  const UINT textMessage = listBox ? LB_GETTEXT : CB_GETLBTEXT;
  Rows rows;
  const auto count = SendWithTimeout(window, countMessage, 0, 0);
  for (LRESULT index = 0; index < count; ++index) {
    const auto length = SendWithTimeout(window, lengthMessage, index, 0);
    // The text message takes no buffer size, so the room has to come from the length asked for
    // just before, plus the terminating zero: 4 units for "abc". An error answer of -1 leaves one
    // unit and ends as an empty row, which keeps later rows at their index.
    std::wstring text(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, L'\0');
    const auto copied =
        SendWithTimeout(window, textMessage, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    rows.texts.push_back(std::move(text));
  }
  // Both messages answer -1 when no row is selected, the same value Rows starts with.
  rows.selection = static_cast<int>(SendWithTimeout(window, listBox ? LB_GETCURSEL : CB_GETCURSEL, 0, 0));
  return rows;
}

}  // namespace ostrel::e2e
