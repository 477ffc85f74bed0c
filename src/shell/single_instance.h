#pragma once
// One instance per logon: the first start holds the named event "Ostrel_MESSAGE" for as long as
// it runs; any later start finds it taken, asks the running one to show its window (the user who
// starts the program again is looking for it) and ends, before it makes any window.
#include <cstdint>

#include "platform/platform.h"

namespace ostrel::shell {

inline constexpr char InstanceEventName[] = "Ostrel_MESSAGE";
inline constexpr std::uint32_t InstanceWaitMilliseconds = 10;
// The registered message by which a later start asks the running instance to show its window.
inline constexpr char ShowRunningInstanceMessage[] = "Ostrel_SHOW_WINDOW";

// Ends the process with exit code 0 unless this process now holds the event: a time-out, an
// abandoned or failed wait and a failed creation all end it, after the broadcast of
// ShowRunningInstanceMessage.
void EndUnlessAlone(platform::Kernel& kernel, platform::WindowSystem& windows);

}  // namespace ostrel::shell
