/*
 * Follows the gestures side by side with one counter each, which is both the number of steps
 * matched so far and the index of the step expected next. Step moves the counters by one measured
 * direction; Choose then caps them and compares them with the gesture lengths.
 */
#include "recognition/progress_counters.h"

#include <algorithm>

#include "model/step_matches.h"

namespace ostrel::recognition {
namespace {

// The rows in use. The count is read afresh at every pass, since handlers that run while a run
// pumps can change the table; the table never holds more than its 101 slots.
std::int32_t GesturesInUse(const model::GestureTable& table) {
  return std::clamp(table.GestureCount, 0, model::MaxGestures);
}

}  // namespace

void ProgressCounters::Clear(const model::GestureTable& table) {
  std::fill_n(ProgressCounter.begin(), GesturesInUse(table), 0);
}

void ProgressCounters::Step(const model::GestureTable& table, model::Direction measured) {
  const std::int32_t count = GesturesInUse(table);
  for (std::int32_t gesture = 0; gesture < count; ++gesture) {
    std::int32_t& progress = ProgressCounter[static_cast<std::size_t>(gesture)];
    if (progress > 0) {
      // If A and B match only themselves, a gesture A, B on the path A, A, B counts 1, 1, 2: the
      // second A fails step 1 but repeats step 0.
      if (model::StepMatches(table, gesture, progress, measured)) {
        ++progress;
      } else if (!model::StepMatches(table, gesture, progress - 1, measured)) {
        progress = 0;
      }
    }
    // Tested after the reset above, so the step that broke a match can begin a new one at once.
    if (progress == 0 && model::StepMatches(table, gesture, 0, measured)) progress = 1;
  }
}

GestureChoice ProgressCounters::Choose(const model::GestureTable& table, const RunAffinities& affinities) {
  GestureChoice best;
  Affinity bestAffinity = Affinity::None;
  const std::int32_t count = GesturesInUse(table);
  for (std::int32_t gesture = 0; gesture < count; ++gesture) {
    std::int32_t& progress = ProgressCounter[static_cast<std::size_t>(gesture)];
    const std::int32_t length = table.Rows[static_cast<std::size_t>(gesture)].Length;
    // The cap comes before the tests below, so it also reaches gestures that take no part in the
    // run.
    if (progress > length) progress = length;
    const Affinity affinity = affinities[static_cast<std::size_t>(gesture)];
    if (length == 0 || progress != length || affinity == Affinity::None) continue;
    if (progress > best.length || (progress == best.length && affinity > bestAffinity)) {
      best = {gesture, progress};
      bestAffinity = affinity;
    }
  }
  return best;
}

}  // namespace ostrel::recognition
