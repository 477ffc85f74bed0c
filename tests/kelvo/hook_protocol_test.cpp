// The numbers the program and Kelvo.dll agree on. Either side built against other numbers would
// still compile and run, and silently never hear the other, so they are pinned here.
#include "kelvo/hook_protocol.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "kelvo/hook_policy.h"
#include "platform/winapi_numbers.h"

namespace ostrel::kelvo {
namespace {

using winapi::WmLButtonDown;
using winapi::WmLButtonUp;
using winapi::WmMButtonDown;
using winapi::WmMButtonUp;
using winapi::WmRButtonDown;
using winapi::WmRButtonUp;

TEST(HookProtocol, TheSharedBlockIsTwentyBytesNamedOstrelGlobal) {
  EXPECT_EQ(std::string_view(SharedBlockName), "OstrelGlobal");
  EXPECT_EQ(SharedBlockSize, 20u);
  EXPECT_EQ(MainWindowOffset, 8u);
  EXPECT_EQ(TriggerButtonOffset, 16u);
  // Both fields lie inside the block, apart.
  EXPECT_LE(MainWindowOffset + 4, TriggerButtonOffset);
  EXPECT_LT(TriggerButtonOffset, SharedBlockSize);
}

TEST(HookProtocol, ReportsArePostedAsWmUserPlus0x79) {
  EXPECT_EQ(WmHookEvent, 0x0479u);
  EXPECT_EQ(ShiftReport, 0x0010u);
  EXPECT_EQ(ReplayLeft, 0x0465u);
  EXPECT_EQ(ReplayMiddle, 0x0466u);
  EXPECT_EQ(ReplayRight, 0x0467u);
}

TEST(HookProtocol, NoReportCodeIsTheNumberOfAButtonMessage) {
  // The trigger's press and release are reported by their own message numbers.
  const std::uint32_t buttonMessages[] = {WmLButtonDown, WmLButtonUp, WmMButtonDown,
                                          WmMButtonUp,   WmRButtonDown, WmRButtonUp};
  for (const std::uintptr_t code : {ShiftReport, ReplayLeft, ReplayMiddle, ReplayRight})
    for (const std::uint32_t message : buttonMessages) EXPECT_NE(code, message) << code;
}

}  // namespace
}  // namespace ostrel::kelvo
