#pragma once
// What the program and Kelvo.dll agree on, in one place for both sides: the shared block through
// which the program tells the hook library where to post and which button is the trigger, and the
// message the library posts its reports as. Plain numbers, no <windows.h>.
#include <cstddef>
#include <cstdint>

#include "platform/winapi_numbers.h"

namespace ostrel::kelvo {

// The shared block: named memory, all zero when created, that the program writes and the hook
// library reads afresh at every event. The other bytes belong to the hook library.
inline constexpr char SharedBlockName[] = "OstrelGlobal";
inline constexpr std::size_t SharedBlockSize = 20;
// MainWindow: 4 bytes, little-endian, the window the reports go to. TriggerButton: 1 byte, 0 none,
// 1 left, 2 middle, 3 right.
inline constexpr std::size_t MainWindowOffset = 8;
inline constexpr std::size_t TriggerButtonOffset = 16;
// HandOverCount: 1 byte, one more each time the program hands a held trigger press to the window
// by injecting that press again; the hook library then lets the press's release through.
inline constexpr std::size_t HandOverCountOffset = 17;

// The message the reports are posted as, the report's code in wParam.
inline constexpr std::uint32_t WmHookEvent = winapi::WmUser + 0x79;

// The report codes besides the trigger button's own press and release message numbers.
enum HookReport : std::uintptr_t {
  ShiftReport = winapi::VkShift,  // a Shift key pressed or released, keystroke flags in lParam
  ReplayLeft = 0x0465,    // the left trigger's click is a plain click: inject it again
  ReplayMiddle = 0x0466,
  ReplayRight = 0x0467,
};

}  // namespace ostrel::kelvo
