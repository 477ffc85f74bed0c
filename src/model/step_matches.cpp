#include "model/step_matches.h"

namespace ostrel::model {

bool StepMatches(const GestureTable& table, std::int32_t gesture, std::int32_t step, Point anchor, Point sample) {
  return StepMatches(table, gesture, step, MatchDirection(anchor, sample));
}

bool StepMatches(const GestureTable& table, std::int32_t gesture, std::int32_t step, Direction measured) {
  if (gesture < 0 || gesture >= MaxGestures || step < 0 || step >= MaxSteps) return false;
  const Direction stored =
      table.GestureDirections[static_cast<std::size_t>(gesture)][static_cast<std::size_t>(step)];
  return DirectionMatches(stored, measured);
}

}  // namespace ostrel::model
