/*
 * Keeps actions in a map sorted by time and a running number, so the front is the next to run.
 * Taking an event only hands it over; the caller runs the action.
 */
#include "platform/sim/scripted_events.h"

namespace ostrel::platform::sim {

void ScriptedEvents::Schedule(Milliseconds time, std::function<void()> action, std::string label) {
  queue_.emplace(std::pair{time, nextSequence_++},
                 ScriptedEvent{time, std::move(action), std::move(label)});
}

std::optional<ScriptedEvent> ScriptedEvents::TakeDue(Milliseconds now) {
  if (queue_.empty() || queue_.begin()->first.first > now) return std::nullopt;
  ScriptedEvent event = std::move(queue_.begin()->second);
  queue_.erase(queue_.begin());
  // Notes the time of taking, not the planned one: an event planned for 100 and taken at 130 reads
  // 130.
  ran_.push_back(std::to_string(now) + " " + event.label);
  return event;
}

std::optional<Milliseconds> ScriptedEvents::NextTime() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.begin()->first.first;
}

std::vector<std::string> ScriptedEvents::PendingLabels() const {
  std::vector<std::string> labels;
  for (const auto& [key, event] : queue_) labels.push_back(std::to_string(event.time) + " " + event.label);
  return labels;
}

}  // namespace ostrel::platform::sim
