#pragma once
// What the end-to-end tests know of the hook library's test build (built with
// OSTREL_KELVO_TEST_ROUTE, never shipped): the class of the hook thread's message-only watch
// window, and the message that has the thread drop its mouse hook as Windows drops a hook that
// answered too slowly, without telling the rest of the library. The shipped library has the
// window too and ignores the message.
#include <cstdint>

#include "platform/winapi_numbers.h"

namespace ostrel::kelvo {

inline constexpr wchar_t WatchWindowClass[] = L"OstrelKelvoWatch";
inline constexpr std::uint32_t DropMouseHookMessage = winapi::WmApp + 0x23;

}  // namespace ostrel::kelvo
