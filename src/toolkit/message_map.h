#pragma once
// Handlers of window messages that the program adds to a form or a control (system messages such
// as WM_SYSCOMMAND and WM_DROPFILES, and the program's own message numbers). The peer hands every
// message it does not handle itself to Handle(); the answer says whether the window's default
// handling must still run.
#include <cstdint>
#include <functional>
#include <map>

#include "platform/winapi_numbers.h"

namespace ostrel::toolkit {

using MessageHandler = std::function<void(std::uintptr_t wParam, std::intptr_t lParam)>;

enum class MessageOutcome {
  NotHandled,      // no handler: the peer's default handling runs
  Handled,         // the handler ran; the message's result is 0
  RunDefault,      // the handler ran and asked for the default handling too
};

class MessageMap {
 public:
  void Set(std::uint32_t message, MessageHandler handler);
  void Remove(std::uint32_t message);
  bool Has(std::uint32_t message) const;

  // Runs the handler of the message, if there is one. Exceptions reach the caller (the owner's
  // dispatch catches them).
  MessageOutcome Handle(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

  // Called by a handler that wants the window's default handling to run after it (for instance
  // every system command but minimise). Only valid while a handler runs.
  void RequestDefaultHandling() { defaultRequested_ = true; }

 private:
  std::map<std::uint32_t, MessageHandler> handlers_;
  bool defaultRequested_ = false;
};

}  // namespace ostrel::toolkit
