#include "probe_input_commands.h"

#include <windows.h>

#include <cwchar>

#include "probe_text.h"
#include "probe_window.h"
#include "shell/control_ids.h"

namespace ostrel::e2e {

const char kInputProbeUsage[] =
    "  input-text <Name> <text>   types text through the system's input (SendInput, Unicode\n"
    "                             keystrokes), as a keyboard whose layout has every letter\n"
    "                             would, once the main window is in front with the focus in\n"
    "                             the named control (waits up to 5 s for it, else exit code 1)\n"
    "  key-state <vk>             keystate <vk> <down>: whether the session holds the key down\n"
    "                             (GetAsyncKeyState; vk a number or 0x..: 0x10 Shift)\n";

namespace {

constexpr DWORD kFocusTimeout = 5000;

// Whether the keyboard's input goes to the control: the window in front is the main window and
// its focus is the control or a part of it (a combo box's field).
bool TakesTheKeyboard(HWND main, HWND control) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (GetForegroundWindow() != main || !GetGUIThreadInfo(0, &info)) return false;
  for (HWND window = info.hwndFocus; window; window = GetParent(window))
    if (window == control) return true;
  return false;
}

// Every character as a press and a release of a Unicode keystroke, in one call: the system queues
// them in order with nothing between, and a layout or a key map has no say in what arrives. Sent
// only once the control has the keyboard, since a click that gives it the focus may still be on
// its way through Wine.
int InputText(const std::vector<std::wstring>& arguments) {
  if (arguments.size() != 3) throw ProbeError("input-text needs a control name and a text");
  HWND main = FindMainWindow();
  if (!main) throw ProbeError("no main window");
  const int id = shell::ControlId(ToUtf8(arguments[1]));
  HWND control = id == 0 ? nullptr : FindControl(main, id);
  if (!control) throw ProbeError("control not found: " + ToUtf8(arguments[1]));
  const DWORD start = GetTickCount();
  while (!TakesTheKeyboard(main, control)) {
    if (GetTickCount() - start >= kFocusTimeout) throw ProbeError(ToUtf8(arguments[1]) + " never had the keyboard");
    Sleep(10);
  }
  const std::wstring text = UnescapeArgument(arguments[2]);
  std::vector<INPUT> inputs;
  for (const wchar_t unit : text) {
    for (const DWORD release : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wScan = unit;
      input.ki.dwFlags = KEYEVENTF_UNICODE | release;
      inputs.push_back(input);
    }
  }
  if (inputs.empty()) return 0;
  const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  if (sent != inputs.size())
    throw ProbeError("the system took " + std::to_string(sent) + " of " + std::to_string(inputs.size()) +
                     " keystrokes");
  return 0;
}

int KeyState(const std::vector<std::wstring>& arguments, std::string& out) {
  if (arguments.size() != 2) throw ProbeError("key-state needs a virtual key");
  wchar_t* end = nullptr;
  const unsigned long key = std::wcstoul(arguments[1].c_str(), &end, 0);
  if (arguments[1].empty() || *end != L'\0' || key == 0 || key > 0xFE)
    throw ProbeError("not a virtual key: " + ToUtf8(arguments[1]));
  const bool down = (GetAsyncKeyState(static_cast<int>(key)) & 0x8000) != 0;
  out += "keystate\t" + std::to_string(key) + "\t" + (down ? "1" : "0") + "\n";
  return 0;
}

}  // namespace

std::optional<int> RunInputProbeCommand(const std::vector<std::wstring>& arguments, std::string& out) {
  if (arguments[0] == L"input-text") return InputText(arguments);
  if (arguments[0] == L"key-state") return KeyState(arguments, out);
  return std::nullopt;
}

}  // namespace ostrel::e2e
