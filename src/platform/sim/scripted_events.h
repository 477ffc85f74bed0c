#pragma once
// The queue of scripted events of the simulated desktop: what the user or the system does at a
// given virtual time (a hook report, a key press, a click, a timer tick), as plain actions.
//
// Order: by time, then by the order they were queued. An event leaves the queue before its
// action runs, so a pump nested inside an action never runs that action again; it goes on with
// the next events that are due. The desktop's pump takes due events until none is left, so an
// event queued by an action for a time that has already come runs in that same pump (as a
// message posted by a handler is handled in the same ProcessMessages), and one queued for later
// waits until the clock gets there.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/call_log.h"

namespace ostrel::platform::sim {

struct ScriptedEvent {
  Milliseconds time = 0;
  std::function<void()> action;
  std::string label;  // for the test's own reading: PendingLabels and RanLabels
};

class ScriptedEvents {
 public:
  void Schedule(Milliseconds time, std::function<void()> action, std::string label);
  // Removes and returns the first event due at `now`, if any, and notes it as run.
  std::optional<ScriptedEvent> TakeDue(Milliseconds now);
  // The time of the first event in the queue; nothing when it is empty.
  std::optional<Milliseconds> NextTime() const;
  std::vector<std::string> PendingLabels() const;
  // Every event taken so far, in the order they ran, as "time label" with the time it ran at.
  const std::vector<std::string>& RanLabels() const { return ran_; }

 private:
  std::map<std::pair<Milliseconds, std::uint64_t>, ScriptedEvent> queue_;  // (time, sequence)
  std::uint64_t nextSequence_ = 0;
  std::vector<std::string> ran_;
};

}  // namespace ostrel::platform::sim
