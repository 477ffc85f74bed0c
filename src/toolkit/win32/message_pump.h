#pragma once
// How a queued message is handled, the same in the message loop and in every modal loop that
// pumps (the recognizer, the recorder, replay, drag, fades): the navigation keys first
// (navigation_keys.h), then the key is translated into its character, which goes to the form's
// key preview and the control, and the message is dispatched to its window.
#include "platform/platform.h"
#include "toolkit/win32/windows_api.h"

namespace ostrel::toolkit::win32 {

void HandleQueuedMessage(const MSG& message);

// The application's pump (Application::ProcessMessages): every queued message through
// HandleQueuedMessage, then back. A WM_QUIT met on the way is posted again and ends the pass, so
// that the message loop still sees it and ends.
class WindowMessagePump final : public platform::MessagePump {
 public:
  void ProcessMessages() override;
};

}  // namespace ostrel::toolkit::win32
