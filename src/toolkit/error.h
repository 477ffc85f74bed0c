#pragma once
// The toolkit's own errors: a refused store write, a text that is no whole number, a refused
// registry write. They travel as exceptions up to the event dispatch, which shows their text in
// the default error box and lets the program go on (see Application::Dispatch).
#include <stdexcept>
#include <string>

namespace ostrel::toolkit {

class Error : public std::runtime_error {
 public:
  // messageUtf8: the text shown in the error box, UTF-8.
  explicit Error(const std::string& messageUtf8) : std::runtime_error(messageUtf8) {}
};

[[noreturn]] void RaiseError(const std::string& messageUtf8);

}  // namespace ostrel::toolkit
