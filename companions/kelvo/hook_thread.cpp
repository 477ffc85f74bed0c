#include "kelvo/hook_thread.h"

#include <windows.h>

#include <string>
#include <vector>

#include "kelvo/exclude_block.h"
#include "kelvo/exclusion.h"
#include "kelvo/hook_health.h"
#include "kelvo/hook_policy.h"
#include "kelvo/hook_protocol.h"
#include "kelvo/hook_watch.h"
#include "kelvo/request_wait.h"
#include "kelvo/process_image_name.h"
#include "kelvo/shared_block_reader.h"

namespace ostrel::kelvo {
namespace {

// A request for the hook thread, posted to its queue: wParam is the HookRequest, lParam its
// number (request_wait.h). The first install is not posted: the thread carries it out as it
// starts.
constexpr UINT kRequestMessage = WM_APP + 0x21;
// Posted by the mouse hook to its own thread once a withdrawn hook has swallowed the release it
// stayed for: the removal that the program asked for can be carried out now.
constexpr UINT kWithdrawnMessage = WM_APP + 0x22;

// Touched by the exports only, one at a time under the lock.
SRWLOCK exportLock = SRWLOCK_INIT;
HMODULE library = nullptr;
HANDLE hookThread = nullptr;
DWORD hookThreadId = 0;
std::uint32_t requestsPosted = 0;
HANDLE requestDone = nullptr;  // auto-reset: a request has been carried out

// Written by the hook thread as it carries a request out: the result first, then the number.
volatile LONG requestResult = 0;
volatile LONG requestsCarriedOut = 0;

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
unsigned reinstalls = 0;     // by the check, for the test build's route

// A hook call stamps the later of now and its event's own time, the clock the system's
// last-input time is kept by, so that an input the hooks saw never counts as unseen.
void NoteHookCall(DWORD eventTime) {
  const DWORD now = ::GetTickCount();
  hooksCalled = TickAfter(eventTime, now) ? eventTime : now;
}

// The programs the trigger leaves alone, as the program last wrote them, and the decision for
// each process pressed over since.
const std::uint8_t* excludeView = nullptr;
std::uint32_t excludeVersion = 1;  // odd: never read
std::vector<std::string> excludedNames;
ProcessDecisions processDecisions;

void CloseToken(ProcessDecisions::Token token) { ::CloseHandle(reinterpret_cast<HANDLE>(token)); }
bool StillRuns(ProcessDecisions::Token token) {
  return ::WaitForSingleObject(reinterpret_cast<HANDLE>(token), 0) == WAIT_TIMEOUT;
}

// Whether a press at the point is over a window of a listed program. Asked at physical presses
// of the trigger only; after the first press over a process, its decision is a look-up.
bool PressLeftAlone(POINT point) {
  if (excludeView == nullptr) {
    // The program makes the block at start-up; until then, and without it, no program is listed.
    if (HANDLE mapping = ::OpenFileMappingA(FILE_MAP_READ, FALSE, ExcludeBlockName)) {
      excludeView = static_cast<const std::uint8_t*>(::MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, ExcludeBlockSize));
      ::CloseHandle(mapping);
    }
    if (excludeView == nullptr) return false;
  }
  if (ExcludeBlockVersion(excludeView) != excludeVersion) {
    if (auto names = ReadExcludedNames(excludeView)) {
      excludeVersion = names->version;
      excludedNames = std::move(names->lowerNames);
      processDecisions.Forget(CloseToken);
    }
  }
  if (excludedNames.empty()) return false;
  const DWORD processId = ProcessAtPoint(point);
  if (processId == 0) return false;
  if (const auto known = processDecisions.Find(processId, StillRuns, CloseToken)) return *known;
  HANDLE process = OpenProcessToQuery(processId, SYNCHRONIZE);
  if (process == nullptr) return false;
  const bool leftAlone = LeftAlone(ProcessImageName(process), excludedNames);
  processDecisions.Remember(processId, reinterpret_cast<ProcessDecisions::Token>(process), leftAlone, CloseToken);
  return leftAlone;
}

// The program removed the mouse hook while a swallowed press was held: the hook stays, withdrawn,
// until that press's release (MousePolicy::Withdraw).
bool mouseRemovalDeferred = false;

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
    MouseEvent event{static_cast<std::uint32_t>(wParam), info.pt.x, info.pt.y,
                     (info.flags & (LLMHF_INJECTED | LLMHF_LOWER_IL_INJECTED)) != 0};
    if (!event.injected && IsPress(event.message) && fields.view.mainWindowKnown &&
        ButtonOf(event.message) == fields.view.triggerButton)
      event.excludedProgram = PressLeftAlone(info.pt);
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

// The old hook off first, so that there are never two. The mouse rules keep their state: a
// press swallowed before is still held (the system's key state never heard of it), its run goes
// on, and the new hook swallows its release.
// A hook that cannot be installed again keeps its old handle: it is still meant to be in place,
// and a later check tries again.
bool ReinstallMouseHook() {
  ++reinstalls;
  const HHOOK old = mouseHook;
  Remove(mouseHook);
  mouseHook = InstallMouseHook();
  if (mouseHook != nullptr) return true;
  mouseHook = old;
  return false;
}

bool ReinstallKeyboardHook() {
  ++reinstalls;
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

void Publish(std::uint32_t number, bool result) {
  ::InterlockedExchange(&requestResult, result ? 1 : 0);
  ::InterlockedExchange(&requestsCarriedOut, static_cast<LONG>(number));
  ::SetEvent(requestDone);
}

std::uint32_t CarriedOut() {
  return static_cast<std::uint32_t>(::InterlockedCompareExchange(&requestsCarriedOut, 0, 0));
}

DWORD WINAPI HookThreadMain(LPVOID) {
  MSG message;
  // The first call gives the thread its message queue, so requests can be posted from now on.
  ::PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  StartWatch(library, {CheckHooks, DropMouseHook, [] { return reinstalls; }});
  Publish(1, CarryOut(HookRequest::InstallBoth));
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.hwnd == nullptr && message.message == kRequestMessage) {
      Publish(static_cast<std::uint32_t>(message.lParam), CarryOut(static_cast<HookRequest>(message.wParam)));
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

// Starts the thread, which carries out the first install, request 1, by itself.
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
  return hookThread != nullptr;
}

// The request's result once the thread has carried it out, false past the budget. A wake-up
// for an earlier request, one that was waited for in vain, only has it look again.
bool WaitForRequest(std::uint32_t number, std::uint32_t budget) {
  const DWORD start = ::GetTickCount();
  for (;;) {
    if (RequestCarriedOut(number, CarriedOut()))
      return ::InterlockedCompareExchange(&requestResult, 0, 0) != 0;
    const DWORD elapsed = ::GetTickCount() - start;
    if (elapsed >= budget) return false;
    ::WaitForSingleObject(requestDone, budget - elapsed);
  }
}

}  // namespace

bool RunHookRequest(HookRequest request) {
  ::AcquireSRWLockExclusive(&exportLock);
  bool result = false;
  if (hookThread == nullptr && request != HookRequest::InstallBoth) {
    result = true;  // nothing was ever installed, so there is nothing to remove
  } else {
    const std::uint32_t carriedOut = CarriedOut();
    const std::uint32_t number = requestsPosted + 1;
    const bool posted = hookThread == nullptr
                            ? StartHookThread()
                            : ::PostThreadMessageW(hookThreadId, kRequestMessage,
                                                   static_cast<WPARAM>(request),
                                                   static_cast<LPARAM>(number)) != FALSE;
    if (posted) {
      requestsPosted = number;
      result = WaitForRequest(number, RequestWaitBudget(number, carriedOut));
    }
  }
  ::ReleaseSRWLockExclusive(&exportLock);
  return result;
}

}  // namespace ostrel::kelvo
