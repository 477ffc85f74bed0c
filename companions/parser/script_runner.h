#pragma once
// Carries out a parsed script with the system's calls, one action after the other, on the
// calling thread. An action that the system refuses (a target the shell cannot open, keys the
// input queue does not take) ends the script there: what follows it was meant for its result.
#include "parser/script.h"

namespace ostrel::parser {

void RunScript(const Script& script);

}  // namespace ostrel::parser
