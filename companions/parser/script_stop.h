#pragma once
// The user's way out of a running script: Esc, pressed on the keyboard (not sent by a script),
// seen by a low-level keyboard hook on a thread of its own, so that it is seen at once whatever
// the script's thread is doing (sending keys, waiting, showing a box).
#include <windows.h>

namespace ostrel::parser {

// Watches from construction to destruction. Scripts run one inside another (a script's pump can
// handle a report that runs another) share the one watch, and Esc stops them all.
class ScriptStop {
 public:
  ScriptStop();
  ~ScriptStop();
  ScriptStop(const ScriptStop&) = delete;
  ScriptStop& operator=(const ScriptStop&) = delete;

  bool Requested() const;
  // Signalled once Esc has been pressed, for waits.
  HANDLE Event() const;
};

}  // namespace ostrel::parser
