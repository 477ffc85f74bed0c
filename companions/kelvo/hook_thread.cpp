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
// Posted by the mouse hook to its own thread once a withdrawn hook has swallowed the release it
// stayed for: the removal that the program asked for can be carried out now.
constexpr UINT kWithdrawnMessage = WM_APP + 0x22;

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
// The program removed the mouse hook while a swallowed press was held: the hook stays, withdrawn,
// until that press's release (MousePolicy::Withdraw).
bool mouseRemovalDeferred = false;
bool mouseEventSeen = false;  // since the last check of the hooks
bool keyEventSeen = false;

void PostReports(HWND window, const Decision& decision, bool& allPosted) {
  for (std::size_t i = 0; i < decision.count; ++i) {
    const Report& report = decision.reports[i];
    if (!::PostMessageA(window, WmHookEvent, report.code, report.flags)) allPosted = false;
  }
}

LRESULT CALLBACK MouseHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    mouseEventSeen = true;
    const auto& info = *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
    const BlockFields fields = block.Read();
    const MouseEvent event{static_cast<std::uint32_t>(wParam), info.pt.x, info.pt.y,
                           (info.flags & (LLMHF_INJECTED | LLMHF_LOWER_IL_INJECTED)) != 0};
    const Decision decision = mousePolicy.Decide(event, fields.view);
    if (mouseRemovalDeferred && !mousePolicy.Withdrawing())
      ::PostThreadMessageW(::GetCurrentThreadId(), kWithdrawnMessage, 0, 0);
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
    const BlockFields fields = block.Read();
    const KeyEvent event{static_cast<std::uint32_t>(wParam), info.vkCode, info.scanCode,
                         (info.flags & LLKHF_EXTENDED) != 0, (info.flags & LLKHF_ALTDOWN) != 0};
    bool allPosted = true;
    PostReports(fields.mainWindow, keyPolicy.Decide(event, fields.view), allPosted);
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

HHOOK InstallMouseHook() { return ::SetWindowsHookExW(WH_MOUSE_LL, MouseHook, library, 0); }
HHOOK InstallKeyboardHook() { return ::SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHook, library, 0); }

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
      // A withdrawn hook stays in place, still waiting for its release.
      mouseRemovalDeferred = false;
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
      mousePolicy.Withdraw();
      mouseRemovalDeferred = mouseHook != nullptr && mousePolicy.Withdrawing();
      if (!mouseRemovalDeferred) Remove(mouseHook);
      return true;
    case HookRequest::RemoveKeyboard:
      Remove(keyboardHook);
      return true;
  }
  return false;
}

// The button's state as the system has it now. The asynchronous state is that of the physical
// buttons; the hook's messages are the logical ones, which swapped buttons exchange.
bool ButtonDown(std::uint8_t button) {
  const bool swapped = ::GetSystemMetrics(SM_SWAPBUTTON) != 0;
  int key = VK_MBUTTON;
  if (button == 1) key = swapped ? VK_RBUTTON : VK_LBUTTON;
  if (button == 3) key = swapped ? VK_LBUTTON : VK_RBUTTON;
  return (::GetAsyncKeyState(key) & 0x8000) != 0;
}

// The old hook off first, so that there are never two; the policy keeps a press in progress.
void ReinstallMouseHook() {
  Remove(mouseHook);
  mouseHook = InstallMouseHook();
  if (mouseHook == nullptr) return;
  bool allPosted = true;
  const BlockFields fields = block.Read();
  PostReports(fields.mainWindow,
              ReleaseLostWithTheHook(mousePolicy, ButtonDown(mousePolicy.HeldButton())), allPosted);
}

void ReinstallKeyboardHook() {
  Remove(keyboardHook);
  keyboardHook = InstallKeyboardHook();
}

void CheckHooks(bool resumed) {
  if (mouseHook == nullptr && keyboardHook == nullptr) return;
  POINT cursor{};
  if (!::GetCursorPos(&cursor)) return;  // another desktop has the input (a locked session)
  const HealthSample sample{cursor.x, cursor.y, (::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0,
                            mouseEventSeen, keyEventSeen, resumed};
  mouseEventSeen = false;
  keyEventSeen = false;
  const HealthDecision decision = health.Check(sample);
  if (decision.reinstallMouse && mouseHook != nullptr) ReinstallMouseHook();
  if (decision.reinstallKeyboard && keyboardHook != nullptr) ReinstallKeyboardHook();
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
    if (message.hwnd == nullptr && message.message == kWithdrawnMessage) {
      if (mouseRemovalDeferred) Remove(mouseHook);
      mouseRemovalDeferred = false;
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
