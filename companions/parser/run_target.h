#pragma once
// What a run statement's target is, for the runner: an address that the shell opens by its
// scheme, a full path, a path relative to the folder the script runs in, or a bare name that the
// shell may also find on the system's search path. Only a relative path and a bare name found in
// that folder are made full before they are started, so that the target's own folder, its
// working directory, is a full path too.
#include <string>
#include <string_view>

#include "parser/keyboard_facts.h"

namespace ostrel::parser {

enum class TargetKind { Address, FullPath, RelativePath, BareName };

TargetKind KindOfTarget(std::string_view target, const KeyboardFacts& facts);

// The target cut back to its last backslash, kept; empty when it holds none. Counted by
// characters: in a multi-byte code page the second byte of a character can be the backslash's.
std::string DirectoryOf(std::string_view target, const KeyboardFacts& facts);

}  // namespace ostrel::parser
