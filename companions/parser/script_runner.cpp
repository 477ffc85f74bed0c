#include "parser/script_runner.h"

#include <windows.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "parser/key_releases.h"
#include "parser/run_target.h"
#include "parser/script_stop.h"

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

// What a script may still do: run until Esc or until its time is up. The time a message box
// waits for the user does not count: the user is there, and reads.
class Runner {
 public:
  explicit Runner(const KeyboardFacts& facts) : facts_(facts), start_(GetTickCount()) {}

  void RunAll(const Script& script) {
    for (const Action& action : script.actions) {
      if (Ended() || !std::visit([this](const auto& each) { return Do(each); }, action)) return;
    }
  }

 private:
  bool Ended() const { return stop_.Requested() || Elapsed() >= MaxScriptMilliseconds; }
  DWORD Elapsed() const { return GetTickCount() - start_ - notCounted_; }
  DWORD Remaining() const { return Ended() ? 0 : MaxScriptMilliseconds - Elapsed(); }

  // The program's messages, as its own pump handles them; a request to quit is left for the
  // program's loop, and ends the script.
  void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        quit_ = true;
        return;
      }
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  // Waits up to milliseconds (no longer than the script may still run), handling messages as
  // they come; false when the script is to end.
  bool WaitHandlingMessages(DWORD milliseconds) {
    const DWORD begin = GetTickCount();
    for (;;) {
      Pump();
      if (quit_ || Ended()) return false;
      const DWORD waited = GetTickCount() - begin;
      if (waited >= milliseconds) return true;
      const DWORD left = std::min(milliseconds - waited, Remaining());
      const HANDLE stop = stop_.Event();
      MsgWaitForMultipleObjectsEx(stop ? 1 : 0, stop ? &stop : nullptr, left, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
  }

  // Keys and window actions go to the window in front, and a change of the foreground window
  // completes only as the threads involved handle it. The program has just switched the
  // foreground to the desktop and back, and for a few milliseconds after that there can be no
  // window in front, or one without a focus (seen under Wine): keys sent then are lost. So each
  // keys or window statement waits until the same window has been in front, active and with a
  // focus, at three looks in a row; at most half a second, for a window that never takes the focus.
  static bool InFrontWithFocus(HWND window) {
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
    const DWORD begin = GetTickCount();
    HWND previous = nullptr;
    int steady = 0;
    for (;;) {
      const HWND window = GetForegroundWindow();
      steady = InFrontWithFocus(window) && (steady == 0 || window == previous) ? steady + 1 : 0;
      previous = window;
      if (steady == kSteadyLooks || GetTickCount() - begin >= kAtMostMilliseconds) return window;
      if (!WaitHandlingMessages(kLookEveryMilliseconds)) return window;
    }
  }

  // The window the user was working in, put back in front after the script's box took the
  // foreground (the system gives it to whatever comes next, often the desktop), and given the
  // time to take it; asked again now and then, for a switch that the system dropped.
  void BringBack(HWND window) {
    if (window == nullptr || !IsWindow(window)) return;
    constexpr DWORD kAskEveryMilliseconds = 100;
    constexpr DWORD kAtMostMilliseconds = 1000;
    const DWORD begin = GetTickCount();
    int steady = 0;
    for (DWORD asked = 0;;) {
      const DWORD now = GetTickCount() - begin;
      if (steady == 0 && (asked == 0 || now - asked >= kAskEveryMilliseconds)) {
        SetForegroundWindow(window);
        asked = now == 0 ? 1 : now;
      }
      steady = GetForegroundWindow() == window && InFrontWithFocus(window) ? steady + 1 : 0;
      if (steady == 3 || now >= kAtMostMilliseconds) return;
      if (!WaitHandlingMessages(5)) return;
    }
  }

  // A statement's events go out a few at a time, the program's messages handled between, so
  // that Esc can stop a long sequence and the program stays responsive; when the script ends in
  // between, or the system takes only part of a group, the keys left down go up at once.
  bool Do(const SendKeys& keys) {
    constexpr std::size_t kEventsPerCall = 8;
    SettledForegroundWindow();
    const std::span<const KeyEvent> events(keys.events);
    std::size_t sent = 0;
    bool whole = true;
    while (sent < events.size()) {
      if (sent > 0 && !WaitHandlingMessages(0)) {
        whole = false;
        break;
      }
      const std::size_t count = std::min(kEventsPerCall, events.size() - sent);
      const UINT taken = Send(events.subspan(sent, count));
      sent += taken;
      if (taken != count) {
        whole = false;
        break;
      }
    }
    if (whole) return true;
    const std::vector<KeyEvent> releases = ReleasesOfKeysLeftDown(events.first(sent));
    if (!releases.empty()) Send(releases);
    return false;
  }

  // A relative path, or a bare name that names a file in the folder the script runs in, is made
  // full first: the shell would start it with its own folder, a relative one, as the working
  // directory, and a batch file would not be found there.
  bool Do(const Run& run) {
    std::string target = run.target;
    std::string directory = run.directory;
    const TargetKind kind = KindOfTarget(target, facts_);
    if (kind == TargetKind::RelativePath ||
        (kind == TargetKind::BareName && GetFileAttributesA(target.c_str()) != INVALID_FILE_ATTRIBUTES)) {
      std::string full(MAX_PATH, '\0');
      DWORD length = GetFullPathNameA(target.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
      if (length >= full.size()) {
        full.resize(length);
        length = GetFullPathNameA(target.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
      }
      if (length == 0 || length >= full.size()) return false;
      full.resize(length);
      target = std::move(full);
      directory = DirectoryOf(target, facts_);
    }
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(nullptr, nullptr, target.c_str(), run.parameters.empty() ? nullptr : run.parameters.c_str(),
                      directory.c_str(), SW_SHOWNORMAL));
    return result > 32;
  }

  // Posted, not sent: a window that does not answer cannot hold the program's thread.
  bool Do(const WindowAction& action) {
    const HWND window = SettledForegroundWindow();
    if (window == nullptr) return true;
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
    return true;
  }

  bool Do(const Wait& wait) { return WaitHandlingMessages(wait.milliseconds); }

  // The box's own loop handles the program's messages while it is open. The statements after it
  // are meant for the window the user was in, which gets the foreground back when it closes.
  bool Do(const Message& message) {
    const HWND userWindow = SettledForegroundWindow();
    const DWORD shown = GetTickCount();
    MessageBoxA(nullptr, message.text.c_str(), message.caption.c_str(), MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
    notCounted_ += GetTickCount() - shown;
    if (stop_.Requested()) return false;
    BringBack(userWindow);
    return true;
  }

  const KeyboardFacts& facts_;
  const ScriptStop stop_;
  const DWORD start_;
  DWORD notCounted_ = 0;
  bool quit_ = false;
};

}  // namespace

void RunScript(const Script& script, const KeyboardFacts& facts) { Runner(facts).RunAll(script); }

}  // namespace ostrel::parser
