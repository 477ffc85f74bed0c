#include "kelvo/hook_thread.h"

#include <windows.h>

#include "kelvo/hook_health.h"
#include "kelvo/hook_policy.h"
#include "kelvo/hook_protocol.h"
#include "kelvo/hook_watch.h"
#include "kelvo/shared_block_reader.h"

namespace ostrel::kelvo {
namespace {

// A request for the hook thread, posted to its queue: wParam is the HookRequest.
constexpr UINT kRequestMessage = WM_APP + 0x21;

// Touched by the exports only, one at a time under the lock.
SRWLOCK exportLock = SRWLOCK_INIT;
HMODULE library = nullptr;
HANDLE hookThread = nullptr;
DWORD hookThreadId = 0;
HANDLE requestDone = nullptr;  // auto-reset: the thread is ready, or a request is carried out
bool requestResult = false;    // written by the thread before it sets requestDone

// Touched on the hook thread only (the callbacks, the requests and the watch all run there),
// after the thread start that publishes the reader. A hook handle stays set while the hook is
// meant to be installed, also when Windows has dropped the hook behind it.
SharedBlockReader block;
HHOOK mouseHook = nullptr;
HHOOK keyboardHook = nullptr;
MousePolicy mousePolicy;
KeyPolicy keyPolicy;
HookHealth health;
DWORD hooksCalled = 0;       // the tick count when a hook was last called or the hooks installed
bool keyEventSeen = false;   // since the last check of the hooks

// A hook call stamps the later of now and its event's own time, the clock the system's
// last-input time is kept by, so that an input the hooks saw never counts as unseen.
void NoteHookCall(DWORD eventTime) {
  const DWORD now = ::GetTickCount();
  hooksCalled = TickAfter(eventTime, now) ? eventTime : now;
}

void PostReports(HWND window, const Decision& decision, bool& allPosted) {
  for (std::size_t i = 0; i < decision.count; ++i) {
    const Report& report = decision.reports[i];
    if (!::PostMessageA(window, WmHookEvent, report.code, report.flags)) allPosted = false;
  }
}

LRESULT CALLBACK MouseHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto& info = *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
    NoteHookCall(info.time);
    const BlockFields fields = block.Read();
    const MouseEvent event{static_cast<std::uint32_t>(wParam), info.pt.x, info.pt.y,
                           (info.flags & (LLMHF_INJECTED | LLMHF_LOWER_IL_INJECTED)) != 0};
    const Decision decision = mousePolicy.Decide(event, fields.view);
    bool allPosted = true;
    PostReports(fields.mainWindow, decision, allPosted);
    if (decision.swallow) {
      // A press the program will never hear of must reach the window after all.
      if (allPosted || !IsPress(event.message)) return 1;
      mousePolicy.ForgetPress();
    }
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    keyEventSeen = true;
    const auto& info = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    NoteHookCall(info.time);
    const BlockFields fields = block.Read();
    const KeyEvent event{static_cast<std::uint32_t>(wParam), info.vkCode, info.scanCode,
                         (info.flags & LLKHF_EXTENDED) != 0, (info.flags & LLKHF_ALTDOWN) != 0};
    bool allPosted = true;
    PostReports(fields.mainWindow, keyPolicy.Decide(event, fields.view), allPosted);
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// A hook just installed has missed nothing yet.
HHOOK InstallMouseHook() {
  hooksCalled = ::GetTickCount();
  return ::SetWindowsHookExW(WH_MOUSE_LL, MouseHook, library, 0);
}
HHOOK InstallKeyboardHook() {
  hooksCalled = ::GetTickCount();
  return ::SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHook, library, 0);
}

// An unhook fails only for a hook that is gone already (Windows dropped it): either way no hook
// of that handle is left.
void Remove(HHOOK& hook) {
  if (hook == nullptr) return;
  ::UnhookWindowsHookEx(hook);
  hook = nullptr;
}

bool CarryOut(HookRequest request) {
  switch (request) {
    case HookRequest::InstallBoth:
      block.Open();  // again at every install until the block can be mapped
      if (mouseHook == nullptr) {
        mousePolicy.Reset();
        mouseHook = InstallMouseHook();
        health.Forget();
      }
      if (keyboardHook == nullptr) {
        keyPolicy.Reset();
        keyboardHook = InstallKeyboardHook();
        health.Forget();
      }
      return mouseHook != nullptr && keyboardHook != nullptr;
    case HookRequest::RemoveMouse:
      Remove(mouseHook);
      return true;
    case HookRequest::RemoveKeyboard:
      Remove(keyboardHook);
      return true;
  }
  return false;
}

// The old hook off first, so that there are never two. The mouse rules keep their state: a
// press swallowed before is still held (the system's key state never heard of it), its run goes
// on, and the new hook swallows its release.
// A hook that cannot be installed again keeps its old handle: it is still meant to be in place,
// and a later check tries again.
bool ReinstallMouseHook() {
  const HHOOK old = mouseHook;
  Remove(mouseHook);
  mouseHook = InstallMouseHook();
  if (mouseHook != nullptr) return true;
  mouseHook = old;
  return false;
}

bool ReinstallKeyboardHook() {
  const HHOOK old = keyboardHook;
  Remove(keyboardHook);
  keyboardHook = InstallKeyboardHook();
  if (keyboardHook != nullptr) return true;
  keyboardHook = old;
  return false;
}

void CheckHooks(bool resumed) {
  if (resumed) health.NoteResume();
  if (mouseHook == nullptr && keyboardHook == nullptr) return;
  LASTINPUTINFO lastInput{sizeof(LASTINPUTINFO), 0};
  // Fails while another desktop has the input (a locked session): the other rules still hold.
  const bool lastInputKnown = ::GetLastInputInfo(&lastInput) != FALSE;
  const HealthSample sample{::GetTickCount(), mouseHook != nullptr && keyboardHook != nullptr,
                            lastInputKnown, lastInput.dwTime, hooksCalled,
                            (::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0, keyEventSeen};
  keyEventSeen = false;
  const HealthDecision decision = health.Check(sample);
  bool allInstalled = true;
  if (decision.reinstallMouse && mouseHook != nullptr && !ReinstallMouseHook()) allInstalled = false;
  if (decision.reinstallKeyboard && keyboardHook != nullptr && !ReinstallKeyboardHook()) allInstalled = false;
  health.Reinstalled(allInstalled);
}

// The test build's stand-in for Windows dropping the hook: gone, with the handle still set.
void DropMouseHook() {
  if (mouseHook != nullptr) ::UnhookWindowsHookEx(mouseHook);
}

DWORD WINAPI HookThreadMain(LPVOID) {
  MSG message;
  // The first call gives the thread its message queue, so requests can be posted from now on.
  ::PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  StartWatch(library, {CheckHooks, DropMouseHook});
  ::SetEvent(requestDone);
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.hwnd == nullptr && message.message == kRequestMessage) {
      requestResult = CarryOut(static_cast<HookRequest>(message.wParam));
      ::SetEvent(requestDone);
      continue;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return 0;
}

bool StartHookThread() {
  // The thread runs this library's code until the process ends, so the library stays loaded even
  // when the program frees it.
  if (library == nullptr &&
      !::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                            reinterpret_cast<LPCWSTR>(&HookThreadMain), &library))
    return false;
  if (requestDone == nullptr) requestDone = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (requestDone == nullptr) return false;
  hookThread = ::CreateThread(nullptr, 0, HookThreadMain, nullptr, 0, &hookThreadId);
  if (hookThread == nullptr) return false;
  ::WaitForSingleObject(requestDone, INFINITE);
  return true;
}

}  // namespace

bool RunHookRequest(HookRequest request) {
  ::AcquireSRWLockExclusive(&exportLock);
  bool result = false;
  if (hookThread == nullptr && request != HookRequest::InstallBoth) {
    result = true;  // nothing was ever installed, so there is nothing to remove
  } else if (hookThread != nullptr || StartHookThread()) {
    if (::PostThreadMessageW(hookThreadId, kRequestMessage, static_cast<WPARAM>(request), 0)) {
      ::WaitForSingleObject(requestDone, INFINITE);
      result = requestResult;
    }
  }
  ::ReleaseSRWLockExclusive(&exportLock);
  return result;
}

}  // namespace ostrel::kelvo
