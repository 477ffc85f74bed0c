#include "parser/script_runner.h"

#include <windows.h>

#include <span>
#include <vector>

#include "parser/key_releases.h"

namespace ostrel::parser {
namespace {

INPUT ToInput(const KeyEvent& event) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  DWORD flags = event.release ? KEYEVENTF_KEYUP : 0;
  if (event.kind == KeyEvent::Kind::Unicode) {
    input.ki.wScan = event.code;
    flags |= KEYEVENTF_UNICODE;
  } else {
    // Programs that read scan codes see the key as well as its virtual key.
    input.ki.wVk = event.code;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(event.code, MAPVK_VK_TO_VSC));
    if (event.extended) flags |= KEYEVENTF_EXTENDEDKEY;
  }
  input.ki.dwFlags = flags;
  return input;
}

UINT Send(std::span<const KeyEvent> events) {
  std::vector<INPUT> inputs;
  inputs.reserve(events.size());
  for (const KeyEvent& event : events) inputs.push_back(ToInput(event));
  return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Keys and window actions go to the window in front, and a change of the foreground window
// completes only as the threads involved handle it. The program has just switched the foreground
// to the desktop and back, and for a few milliseconds after that there can be no window in front,
// or one without a focus (seen under Wine): keys sent then are lost. So each keys or window
// statement waits until the same window has been in front, active and with a focus, at three
// looks in a row; at most half a second, for a window that never takes the focus.
bool InFrontWithFocus(HWND window) {
  if (window == nullptr) return false;
  GUITHREADINFO thread{};
  thread.cbSize = sizeof(thread);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread)) return false;
  return thread.hwndActive == window && thread.hwndFocus != nullptr;
}

HWND SettledForegroundWindow() {
  constexpr int kSteadyLooks = 3;
  constexpr DWORD kLookEveryMilliseconds = 5;
  constexpr DWORD kAtMostMilliseconds = 500;
  const DWORD start = GetTickCount();
  HWND previous = nullptr;
  int steady = 0;
  for (;;) {
    const HWND window = GetForegroundWindow();
    steady = InFrontWithFocus(window) && (steady == 0 || window == previous) ? steady + 1 : 0;
    previous = window;
    if (steady == kSteadyLooks || GetTickCount() - start >= kAtMostMilliseconds) return window;
    Sleep(kLookEveryMilliseconds);
  }
}

// All of a statement's events go in one call, so that nothing the user does comes in between;
// when the system takes only part of them, the keys that part left down go up at once.
bool SendKeyEvents(const SendKeys& keys) {
  SettledForegroundWindow();
  const UINT sent = Send(keys.events);
  if (sent == keys.events.size()) return true;
  const std::vector<KeyEvent> releases = ReleasesOfKeysLeftDown(std::span(keys.events).first(sent));
  if (!releases.empty()) Send(releases);
  return false;
}

bool Open(const Run& run) {
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteA(nullptr, nullptr, run.target.c_str(), run.parameters.empty() ? nullptr : run.parameters.c_str(),
                    run.directory.c_str(), SW_SHOWNORMAL));
  return result > 32;
}

// Posted, not sent: a window that does not answer cannot hold the program's thread.
void ActOnWindow(const WindowAction& action) {
  const HWND window = SettledForegroundWindow();
  if (window == nullptr) return;
  const auto command = [&](WPARAM systemCommand) { PostMessageW(window, WM_SYSCOMMAND, systemCommand, 0); };
  const auto placeAbove = [&](HWND after) {
    SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
  };
  switch (action.command) {
    case WindowCommand::Close: command(SC_CLOSE); break;
    case WindowCommand::Minimize: command(SC_MINIMIZE); break;
    case WindowCommand::Maximize: command(SC_MAXIMIZE); break;
    case WindowCommand::Restore: command(SC_RESTORE); break;
    case WindowCommand::Topmost: placeAbove(HWND_TOPMOST); break;
    case WindowCommand::NoTopmost: placeAbove(HWND_NOTOPMOST); break;
  }
}

void Show(const Message& message) {
  MessageBoxA(nullptr, message.text.c_str(), message.caption.c_str(), MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
}

struct ActionRunner {
  bool operator()(const SendKeys& keys) const { return SendKeyEvents(keys); }
  bool operator()(const Run& run) const { return Open(run); }
  bool operator()(const WindowAction& action) const {
    ActOnWindow(action);
    return true;
  }
  bool operator()(const Wait& wait) const {
    Sleep(wait.milliseconds);
    return true;
  }
  bool operator()(const Message& message) const {
    Show(message);
    return true;
  }
};

}  // namespace

void RunScript(const Script& script) {
  for (const Action& action : script.actions)
    if (!std::visit(ActionRunner{}, action)) return;
}

}  // namespace ostrel::parser
