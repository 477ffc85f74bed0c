#pragma once
// When the system takes only part of a keys statement's events, the keys that part pressed and
// did not release would stay down (a Ctrl left down turns every later key into a shortcut):
// their releases, to be sent at once.
#include <span>
#include <vector>

#include "parser/script.h"

namespace ostrel::parser {

// The releases of the keys that sent left down, the last pressed first.
std::vector<KeyEvent> ReleasesOfKeysLeftDown(std::span<const KeyEvent> sent);

}  // namespace ostrel::parser
