#pragma once
// The thread's message queue, emptied by one ProcessMessages.
#include "platform/platform.h"

namespace ostrel::platform::win32 {

class Win32MessagePump final : public MessagePump {
 public:
  // Translates and dispatches every queued message, then returns. A WM_QUIT met on the way is
  // posted again and ends the pass, so that the main message loop still sees it and ends.
  void ProcessMessages() override;
};

}  // namespace ostrel::platform::win32
