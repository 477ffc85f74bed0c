/*
 * Replays the sent events to find which keys are still down, then builds their releases in reverse
 * order.
 */
#include "parser/key_releases.h"

#include <algorithm>

namespace ostrel::parser {

std::vector<KeyEvent> ReleasesOfKeysLeftDown(std::span<const KeyEvent> sent) {
  std::vector<KeyEvent> down;  // in the order they went down
  for (const KeyEvent& event : sent) {
    const auto same = [&](const KeyEvent& held) { return held.kind == event.kind && held.code == event.code; };
    // Removed before a press too, so a repeated key is held once: A, B, A down leaves B, A.
    down.erase(std::remove_if(down.begin(), down.end(), same), down.end());
    if (!event.release) down.push_back(event);
  }
  std::vector<KeyEvent> releases;
  for (auto key = down.rbegin(); key != down.rend(); ++key) {
    KeyEvent release = *key;
    release.release = true;
    releases.push_back(release);
  }
  return releases;
}

}  // namespace ostrel::parser
