#include "kelvo/hook_health.h"

namespace ostrel::kelvo {

HealthDecision HookHealth::Check(const HealthSample& now) {
  HealthDecision decision;
  const bool unseenInput = now.allInputHooked && now.lastInputKnown &&
                           TickAfter(now.lastInput, now.hooksCalled) &&
                           !TickAfter(now.lastInput + UnseenInputGrace, now.now);
  const bool unseenShift = known_ && now.shiftDown != shiftDown_ && !now.keyEventSeen;
  if (resumePending_ || unseenInput) {
    decision = {true, true};
  } else {
    decision.reinstallKeyboard = unseenShift;
  }
  known_ = true;
  shiftDown_ = now.shiftDown;
  return decision;
}

}  // namespace ostrel::kelvo
