#include "toolkit/message_map.h"

namespace ostrel::toolkit {

void MessageMap::Set(std::uint32_t message, MessageHandler handler) {
  handlers_[message] = std::move(handler);
}

void MessageMap::Remove(std::uint32_t message) { handlers_.erase(message); }

bool MessageMap::Has(std::uint32_t message) const {
  auto found = handlers_.find(message);
  return found != handlers_.end() && found->second;
}

MessageOutcome MessageMap::Handle(std::uint32_t message, std::uintptr_t wParam,
                                  std::intptr_t lParam) {
  auto found = handlers_.find(message);
  if (found == handlers_.end() || !found->second) return MessageOutcome::NotHandled;
  // Handlers run nested in one another (a hook report handled inside a recognizer run that another
  // report started), so each keeps its own request for the default handling. The copy lets a
  // handler replace itself.
  MessageHandler handler = found->second;
  struct Restore {
    bool& flag;
    bool saved;
    ~Restore() { flag = saved; }
  } restore{defaultRequested_, defaultRequested_};
  defaultRequested_ = false;
  handler(wParam, lParam);
  return defaultRequested_ ? MessageOutcome::RunDefault : MessageOutcome::Handled;
}

}  // namespace ostrel::toolkit
