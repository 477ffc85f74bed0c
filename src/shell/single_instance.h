#pragma once
// One instance per logon: the first start holds the named event "Ostrel_MESSAGE" for as long as
// it runs; any later start finds it taken and ends at once, before it makes any window.
#include <cstdint>

#include "platform/platform.h"

namespace ostrel::shell {

inline constexpr char InstanceEventName[] = "Ostrel_MESSAGE";
inline constexpr std::uint32_t InstanceWaitMilliseconds = 10;

// Ends the process with exit code 0 unless this process now holds the event: a time-out, an
// abandoned or failed wait and a failed creation all end it.
void EndUnlessAlone(platform::Kernel& kernel);

}  // namespace ostrel::shell
