#pragma once
// The working directory a shell command is started in.
#include <string>
#include <string_view>

namespace ostrel::recognition {

// The command cut back to its last backslash, the backslash kept; empty when it holds none (a web
// or mail address, a bare program name). Only a backslash ends a folder here.
std::string LaunchDirectory(std::string_view command);

}  // namespace ostrel::recognition
