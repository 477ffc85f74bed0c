/*
 * Measures the move, then leaves the range checks and the comparison to the inline overload.
 */
#include "model/step_matches.h"

namespace ostrel::model {

bool StepMatches(const GestureTable& table, std::int32_t gesture, std::int32_t step, Point anchor, Point sample) {
  return StepMatches(table, gesture, step, MatchDirection(anchor, sample));
}

}  // namespace ostrel::model
