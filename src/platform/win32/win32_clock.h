#pragma once
// The system tick count, Sleep and the wait for a message.
#include "platform/platform.h"

namespace ostrel::platform::win32 {

class Win32Clock final : public Clock {
 public:
  std::uint32_t GetTickCount() override;
  void Sleep(std::uint32_t milliseconds) override;
  bool WaitForMessage(std::uint32_t milliseconds) override;
};

}  // namespace ostrel::platform::win32
