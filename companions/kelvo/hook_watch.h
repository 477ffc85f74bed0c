#pragma once
// The hook thread's watch: a message-only window of its own that ticks once a second and hears
// the system's resume from sleep, so that the thread can check its hooks (hook_health.h). Made
// and used on the hook thread only.
#include <windows.h>

namespace ostrel::kelvo {

struct WatchHandlers {
  void (*check)(bool resumed) = nullptr;  // once a second, and at a resume with resumed set
  void (*dropMouseHook)() = nullptr;      // the test build's routes (test_route.h)
  unsigned (*reinstalls)() = nullptr;
};

// Creates the window on the calling thread and starts its timer; false when the window cannot
// be made (the hooks then work on, unwatched).
bool StartWatch(HMODULE library, WatchHandlers handlers);

}  // namespace ostrel::kelvo
