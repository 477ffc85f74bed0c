#pragma once
// The recognizer's test of one stored step against the move it measures.
#include <cstddef>
#include <cstdint>

#include "model/direction.h"
#include "model/gesture_table.h"

namespace ostrel::model {

// DirectionMatches of step `step` of gesture `gesture` against MatchDirection(anchor, sample). The
// slot right after a gesture's last step is read with whatever it holds; a gesture of 101 steps has
// no such slot, and there this counts as no match.
bool StepMatches(const GestureTable& table, std::int32_t gesture, std::int32_t step, Point anchor, Point sample);

// The same test against a direction already measured: the recognizer measures one move once and
// tests it against up to three steps of every gesture, so this one is inline.
inline bool StepMatches(const GestureTable& table, std::int32_t gesture, std::int32_t step, Direction measured) {
  if (gesture < 0 || gesture >= MaxGestures || step < 0 || step >= MaxSteps) return false;
  const Direction stored =
      table.Rows[static_cast<std::size_t>(gesture)].Directions[static_cast<std::size_t>(step)];
  return DirectionMatches(stored, measured);
}

}  // namespace ostrel::model
