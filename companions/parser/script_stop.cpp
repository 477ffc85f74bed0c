#include "parser/script_stop.h"

namespace ostrel::parser {
namespace {

// One watch for the process: scripts run only on the program's thread.
int watchers = 0;
HANDLE stopEvent = nullptr;
HANDLE watchThread = nullptr;
DWORD watchThreadId = 0;
volatile LONG stopRequested = 0;

LRESULT CALLBACK EscapeHook(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION && (message == WM_KEYDOWN || message == WM_SYSKEYDOWN)) {
    const auto& key = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
    // The script's own {ESC} is injected and stops nothing.
    if (key.vkCode == VK_ESCAPE && (key.flags & LLKHF_INJECTED) == 0) {
      InterlockedExchange(&stopRequested, 1);
      SetEvent(stopEvent);
    }
  }
  return CallNextHookEx(nullptr, code, message, data);
}

struct WatchStart {
  HANDLE ready;
};

DWORD WINAPI Watch(LPVOID parameter) {
  MSG message;
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, for its WM_QUIT
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&EscapeHook), &module);
  const HHOOK hook = SetWindowsHookExW(WH_KEYBOARD_LL, EscapeHook, module, 0);
  SetEvent(static_cast<WatchStart*>(parameter)->ready);
  // The hook's calls arrive as this loop waits.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
  }
  if (hook != nullptr) UnhookWindowsHookEx(hook);
  return 0;
}

}  // namespace

ScriptStop::ScriptStop() {
  if (watchers++ > 0) return;
  InterlockedExchange(&stopRequested, 0);
  stopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  WatchStart start{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  watchThread = CreateThread(nullptr, 0, Watch, &start, 0, &watchThreadId);
  // An Esc pressed right away counts: the script starts once the hook is in place.
  if (watchThread != nullptr && start.ready != nullptr) WaitForSingleObject(start.ready, 2000);
  if (start.ready != nullptr) CloseHandle(start.ready);
}

ScriptStop::~ScriptStop() {
  if (--watchers > 0) return;
  if (watchThread != nullptr) {
    PostThreadMessageW(watchThreadId, WM_QUIT, 0, 0);
    WaitForSingleObject(watchThread, 2000);
    CloseHandle(watchThread);
    watchThread = nullptr;
  }
  if (stopEvent != nullptr) CloseHandle(stopEvent);
  stopEvent = nullptr;
}

bool ScriptStop::Requested() const { return InterlockedCompareExchange(&stopRequested, 0, 0) != 0; }

HANDLE ScriptStop::Event() const { return stopEvent; }

}  // namespace ostrel::parser
