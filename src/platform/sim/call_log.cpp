/*
 * Turns recorded calls into readable text and keeps them in one growing list. Recording appends,
 * and both queries walk the list front to back and return copies, so their results keep call order
 * and outlive a later clearing.
 */
#include "platform/sim/call_log.h"

#include <ostream>

namespace ostrel::platform::sim {

Arg::Arg(const char* text) {
  // A std::string must not be built from a null pointer, so null stays none while "" becomes an
  // empty text.
  if (text != nullptr) value_ = std::string(text);
}

Arg::Arg(const std::optional<std::string>& text) {
  if (text) value_ = *text;
}

std::string Arg::ToString() const {
  if (IsNone()) return "null";
  if (IsNumber()) return std::to_string(Number());
  // Whatever is neither none nor a number must be text here, since Text() throws for any other
  // kind.
  return "\"" + Text() + "\"";
}

std::string Call::ToString() const {
  std::string text = std::to_string(time) + " " + name + "(";
  for (std::size_t index = 0; index < args.size(); ++index) {
    if (index > 0) text += ", ";
    text += args[index].ToString();
  }
  return text + ")";
}

std::ostream& operator<<(std::ostream& out, const Arg& arg) { return out << arg.ToString(); }
std::ostream& operator<<(std::ostream& out, const Call& call) { return out << call.ToString(); }

void CallLog::Record(Milliseconds time, std::string name, Args args) {
  calls_.push_back(Call{time, std::move(name), std::move(args)});
}

std::vector<Call> CallLog::Named(const std::string& name) const {
  std::vector<Call> named;
  for (const Call& call : calls_) {
    if (call.name == name) named.push_back(call);
  }
  return named;
}

std::vector<std::string> CallLog::Names() const {
  std::vector<std::string> names;
  names.reserve(calls_.size());
  for (const Call& call : calls_) names.push_back(call.name);
  return names;
}

}  // namespace ostrel::platform::sim
