#pragma once
// The X display that Wine draws on and xdotool sends to.
#include <optional>
#include <string>

#include "e2e/harness/child_process.h"

namespace ostrel::e2e {

class XDisplay {
 public:
  // OSTREL_E2E_DISPLAY names the display to use (":N"); an X server already answering there is
  // used as it is, else Xvfb is started on it. Without it, Xvfb starts on a free display from
  // :100 up. Throws std::runtime_error when no display comes up.
  static XDisplay Open();

  XDisplay(XDisplay&&) = default;
  XDisplay& operator=(XDisplay&&) = default;
  ~XDisplay();  // stops the Xvfb started here, by its PID

  const std::string& name() const { return name_; }
  bool started() const { return server_.has_value(); }

 private:
  XDisplay(std::string name, std::optional<ChildProcess> server)
      : name_(std::move(name)), server_(std::move(server)) {}

  std::string name_;
  std::optional<ChildProcess> server_;
};

}  // namespace ostrel::e2e
