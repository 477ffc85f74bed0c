#pragma once
// The simulated desktop's record of the calls the program made, in the order it made them, each
// with the virtual time of the call. Tests assert on it instead of on a real screen.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace ostrel::platform::sim {

using Milliseconds = std::uint64_t;

// One argument of a recorded call: none (a null pointer, a missing caption), a whole number
// (handles, flags, sizes, booleans as 1 and 0) or a text. None and the empty text differ.
class Arg {
 public:
  Arg() = default;
  Arg(std::nullptr_t) {}
  template <typename Number>
    requires std::is_integral_v<Number>
  Arg(Number number) : value_(static_cast<std::int64_t>(number)) {}
  Arg(const char* text);
  Arg(std::string text) : value_(std::move(text)) {}
  Arg(const std::optional<std::string>& text);

  bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsNumber() const { return std::holds_alternative<std::int64_t>(value_); }
  bool IsText() const { return std::holds_alternative<std::string>(value_); }
  std::int64_t Number() const { return std::get<std::int64_t>(value_); }  // throws when not a number
  const std::string& Text() const { return std::get<std::string>(value_); }
  // null, 42 or "text" (the text as it is, between double quotes).
  std::string ToString() const;

  friend bool operator==(const Arg&, const Arg&) = default;

 private:
  std::variant<std::monostate, std::int64_t, std::string> value_;
};

using Args = std::vector<Arg>;

struct Call {
  Milliseconds time = 0;
  std::string name;  // the name of the interface method, e.g. "ShellExecute"
  Args args;
  // "120 ShellExecute(0, null, "C:\app.exe", null, "C:\", 1)"
  std::string ToString() const;
  friend bool operator==(const Call&, const Call&) = default;
};

std::ostream& operator<<(std::ostream& out, const Arg& arg);
std::ostream& operator<<(std::ostream& out, const Call& call);

class CallLog {
 public:
  void Record(Milliseconds time, std::string name, Args args);
  const std::vector<Call>& All() const { return calls_; }
  std::vector<Call> Named(const std::string& name) const;
  // The names alone, in order: the shortest way to assert on a sequence.
  std::vector<std::string> Names() const;
  void Clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
};

}  // namespace ostrel::platform::sim
