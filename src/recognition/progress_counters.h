#pragma once
// How far the drawn path has matched each gesture, and the choice of the gesture to fire.
#include <array>
#include <cstdint>

#include "model/direction.h"
#include "model/gesture_table.h"
#include "recognition/program_affinity.h"

namespace ostrel::recognition {

// The complete gesture with the most steps; -1 and -1 when no gesture is complete.
struct GestureChoice {
  std::int32_t gesture = -1;
  std::int32_t length = -1;
  friend bool operator==(const GestureChoice&, const GestureChoice&) = default;
};

class ProgressCounters {
 public:
  // The counters of gestures 0..GestureCount-1 go back to 0.
  void Clear(const model::GestureTable& table);

  // One step of the path, measured once as `measured`, against every gesture in index order. A
  // matched next step advances a gesture; a step that repeats its last matched one keeps it; any
  // other step starts it again, at 1 when the step matches its first step. At most three tests of a
  // gesture's steps for one step of the path.
  void Step(const model::GestureTable& table, model::Direction measured);

  // Clamps every counter to its gesture's length (a complete gesture whose next step also matched
  // went one past it) and picks the complete gesture with the most steps. Among equals the lowest
  // index wins. A gesture without steps is never chosen: it would be complete at every poll, and
  // fire on every plain click of the trigger. Only gestures that take part in the run (`affinities`)
  // are chosen, and of two of the same length the one for the program under the start point wins
  // over one for every program before the lower index does.
  GestureChoice Choose(const model::GestureTable& table, const RunAffinities& affinities);

  // One counter per gesture slot of the table: how many leading steps the path has matched.
  std::array<std::int32_t, model::MaxGestures> ProgressCounter{};
};

}  // namespace ostrel::recognition
