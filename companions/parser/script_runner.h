#pragma once
// Carries out a parsed script with the system's calls, one action after the other, on the
// calling thread, the program's: while the script waits (a wait, a message box, keys going out)
// the program's messages are handled. An action that the system refuses (a target the shell
// cannot open or start, keys the input queue does not take) ends the script there: what follows
// it was meant for its result. Esc pressed by the user and a run time of MaxScriptMilliseconds
// end it too; the keys already sent stay sent, and every key the script holds down goes up.
#include "parser/keyboard_facts.h"
#include "parser/script.h"

namespace ostrel::parser {

void RunScript(const Script& script, const KeyboardFacts& facts);

}  // namespace ostrel::parser
