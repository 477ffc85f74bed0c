/* The yardstick for Ostrel's idle cost under Wine: a plain Win32 program in C with the same 21
   standard controls as Ostrel's window, a one-second timer and a tray icon, hidden after its first
   show, doing nothing else. Built with MINIMAL_HOOK_THREAD it also runs what Ostrel's hook library
   runs, a thread of its own with a low-level mouse hook and a message-only window, so that the
   figures can tell that thread's cost from the program's. */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

// A data-driven window: wWinMain walks a table of controls to build the children, adds an up-down,
// a timer and a tray icon, and then shows the window. Showing it leads to the first activation,
// where window_procedure hides it again, after which the message loop mostly wakes for the timer.
// The tray record is shared, filled in before the icon is added and used again at WM_DESTROY to
// remove it. The optional hook thread shares no data with the window and runs its own message
// loop.
struct control {
  const wchar_t *class_name;
  DWORD style;
  DWORD ex_style;
  const wchar_t *text;
  int left, top, width, height;
};

// Order matters: a control's identifier is 101 plus its index, so the rows get 101 to 121.
// Positions are in client coordinates; the Hide button at -100 with width 75 ends at -25 and is
// never in view. The height of 200 on the combo boxes includes their dropped-down list.
static const struct control controls[] = {
    {L"STATIC", SS_WHITERECT, 0, L"", 0, 0, 209, 281},
    {L"STATIC", 0, 0, L"Symbol Scale:", 120, 320, 96, 13},
    {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, L"Start", 8, 288, 89, 25},
    {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, L"Record", 112, 288, 99, 25},
    {L"LISTBOX", LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, L"", 208, 0, 49, 281},
    {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, L"Delete", 232, 288, 75, 25},
    {L"LISTBOX", LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, L"", 256, 0, 329, 281},
    {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, L"Advanced Record", 8, 320, 105, 17},
    {L"BUTTON", BS_PUSHBUTTON, 0, L"Hide", -100, 120, 75, 25},
    {L"BUTTON", BS_GROUPBOX, 0, L"", 320, 280, 185, 41},
    {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, L"Use mouse button", 323, 287, 166, 17},
    {L"BUTTON", BS_AUTORADIOBUTTON, 0, L"Left", 323, 302, 57, 17},
    {L"BUTTON", BS_AUTORADIOBUTTON, 0, L"Right", 442, 302, 57, 17},
    {L"BUTTON", BS_AUTORADIOBUTTON, 0, L"Middle", 376, 302, 63, 17},
    {L"COMBOBOX", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 0, L"", 8, 344, 417, 200},
    {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, L"Add", 432, 344, 75, 25},
    {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, L"Delete", 512, 344, 75, 25},
    {L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, L"", 504, 296, 81, 200},
    {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, L"1", 232, 320, 73, 22},
    {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, L"About", 440, 324, 145, 17},
    {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, L"Autoload", 312, 320, 97, 17},
};

static NOTIFYICONDATAW tray;
// Stays TRUE after the first activation, so a window shown again later is not hidden a second
// time.
static BOOL activated_once;

static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_ACTIVATE: {
      // Activation gives the window the keyboard focus, as in any window program (under Wine the
      // input method then sets up its COM apartment, which loads ole32); the first one then hides
      // the window.
      const LRESULT result = DefWindowProcW(window, message, w, l);
      // The low word of w holds the activation state; the high word tells whether the window is
      // minimized and must be masked off before the comparison.
      if (LOWORD(w) != WA_INACTIVE && !activated_once) {
        activated_once = TRUE;
        ShowWindow(window, SW_HIDE);
      }
      return result;
    }
    case WM_TIMER:
      return 0;
    case WM_DESTROY:
      Shell_NotifyIconW(NIM_DELETE, &tray);
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, w, l);
  }
}

#ifdef MINIMAL_HOOK_THREAD
// Passes every event on, so other hooks and the system still get the mouse input. CallNextHookEx
// ignores its first argument, hence NULL.
static LRESULT CALLBACK mouse_hook(int code, WPARAM w, LPARAM l) { return CallNextHookEx(NULL, code, w, l); }

// Windows calls a low-level hook in the thread that installed it, by way of that thread's message
// loop, so the loop below must keep running for mouse input to pass without delay. PostQuitMessage
// in window_procedure reaches only the main thread's queue; this thread ends with the process.
static DWORD WINAPI hook_thread(void *unused) {
  (void)unused;
  HINSTANCE instance = GetModuleHandleW(NULL);
  SetWindowsHookExW(WH_MOUSE_LL, mouse_hook, instance, 0);
  WNDCLASSW watch_class = {0};
  watch_class.lpfnWndProc = DefWindowProcW;
  watch_class.hInstance = instance;
  watch_class.lpszClassName = L"MinimalWatch";
  RegisterClassW(&watch_class);
  CreateWindowExW(0, L"MinimalWatch", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, instance, NULL);
  MSG message;
  while (GetMessageW(&message, NULL, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
#endif

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR command_line, int show) {
  (void)previous;
  (void)command_line;
  (void)show;
  INITCOMMONCONTROLSEX common = {sizeof common, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
  // Registers the up-down class, which must exist before the CreateWindowExW call that uses
  // UPDOWN_CLASSW.
  InitCommonControlsEx(&common);
#ifdef MINIMAL_HOOK_THREAD
  CreateThread(NULL, 0, hook_thread, NULL, 0, NULL);
#endif
  WNDCLASSW window_class = {0};
  window_class.lpfnWndProc = window_procedure;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
  window_class.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
  window_class.lpszClassName = L"MinimalWindow";
  RegisterClassW(&window_class);
  HWND window = CreateWindowExW(0, L"MinimalWindow", L"Minimal", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                CW_USEDEFAULT, CW_USEDEFAULT, 596, 404, NULL, NULL, instance, NULL);
  // A negative height asks for a character height of 11 rather than a cell height.
  HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"MS Sans Serif");
  HWND edit = NULL;
  for (size_t i = 0; i < sizeof controls / sizeof controls[0]; ++i) {
    const struct control *c = &controls[i];
    HWND child = CreateWindowExW(c->ex_style, c->class_name, c->text, WS_CHILD | WS_VISIBLE | c->style,
                                 c->left, c->top, c->width, c->height, window,
                                 (HMENU)(UINT_PTR)(101 + i), instance, NULL);
    SendMessageW(child, WM_SETFONT, (WPARAM)font, FALSE);
    // Remembers the table's one EDIT row, which becomes the up-down's buddy.
    if (lstrcmpW(c->class_name, L"EDIT") == 0) edit = child;
  }
  // The zero size is enough: on receiving its buddy, UDS_ALIGNRIGHT places the up-down at the
  // edit's right edge. Identifier 200 lies clear of the table's 101 to 121.
  CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_SETBUDDYINT,
                  0, 0, 0, 0, window, (HMENU)200, instance, NULL);
  SendMessageW(GetDlgItem(window, 200), UDM_SETBUDDY, (WPARAM)edit, 0);
  SetTimer(window, 1, 1000, NULL);
  tray.cbSize = sizeof tray;
  tray.hWnd = window;
  tray.uID = 1;
  tray.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  // window_procedure has no case for this message, so clicks on the icon end in DefWindowProcW.
  tray.uCallbackMessage = WM_USER + 2;
  tray.hIcon = LoadIconW(NULL, (LPCWSTR)IDI_APPLICATION);
  lstrcpyW(tray.szTip, L"Minimal");
  Shell_NotifyIconW(NIM_ADD, &tray);
  ShowWindow(window, SW_SHOW);
  MSG message;
  // Ends on 0, which is WM_QUIT, and also on -1, which is an error; a plain non-zero test would
  // keep looping on the error.
  while (GetMessageW(&message, NULL, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
