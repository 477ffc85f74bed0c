#pragma once
// What the end-to-end tests know of the hook library's test build (built with
// OSTREL_KELVO_TEST_ROUTE, never shipped): the class of the hook thread's message-only watch
// window, and the message that has the thread drop its mouse hook as Windows drops a hook that
// answered too slowly, without telling the rest of the library, the message that tells how often
// the hook check has installed a hook again, and the message that keeps the thread busy as if it
// had stalled. The shipped library has the window too and ignores them.
#include <cstdint>

#include "platform/winapi_numbers.h"

namespace ostrel::kelvo {

inline constexpr wchar_t WatchWindowClass[] = L"OstrelKelvoWatch";
inline constexpr std::uint32_t DropMouseHookMessage = winapi::WmApp + 0x23;
// Answers how many times the hook check has installed a hook again.
inline constexpr std::uint32_t ReinstallCountMessage = winapi::WmApp + 0x25;
// Keeps the hook thread busy for wParam milliseconds, as a thread that has stalled.
inline constexpr std::uint32_t StallThreadMessage = winapi::WmApp + 0x24;

}  // namespace ostrel::kelvo
