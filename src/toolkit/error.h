#pragma once
// The toolkit's own errors: a refused store write, a text that is no whole number, a refused
// registry write. They travel as exceptions up to the event dispatch, which shows their text in
// the default error box and lets the program go on (see Application::Dispatch).
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ostrel::toolkit {

// Turns 8-bit user data (system code page) into UTF-8.
using UserTextDecoder = std::function<std::string(std::string_view userData)>;

class Error : public std::runtime_error {
 public:
  // messageUtf8: the text shown in the error box, UTF-8.
  explicit Error(const std::string& messageUtf8);
  // A message that quotes user data (a field's 8-bit text) between two UTF-8 parts. what() holds
  // the bytes as they are; Message converts the quote first.
  Error(std::string beforeUtf8, std::string userData, std::string afterUtf8);

  // The text for the error box, all UTF-8.
  std::string Message(const UserTextDecoder& decode) const;

 private:
  std::string before_;
  std::string userData_;
  std::string after_;
};

[[noreturn]] void RaiseError(const std::string& messageUtf8);
// Raises Error(beforeUtf8, userData, afterUtf8).
[[noreturn]] void RaiseError(std::string beforeUtf8, std::string userData, std::string afterUtf8);

}  // namespace ostrel::toolkit
