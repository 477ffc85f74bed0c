#pragma once
// The message boxes the simulated desktop was asked to show, as plain records to assert on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"

namespace ostrel::testing {

struct ShownBox {
  platform::WindowHandle owner = 0;
  std::string text;
  std::optional<std::string> caption;  // none: the system's default caption
  std::uint32_t style = 0;
};

inline std::vector<ShownBox> MessageBoxes(const platform::sim::SimDesktop& desktop) {
  std::vector<ShownBox> boxes;
  for (const platform::sim::Call& call : desktop.CallsNamed("MessageBox")) {
    ShownBox box;
    box.owner = static_cast<platform::WindowHandle>(call.args[0].Number());
    box.text = call.args[1].Text();
    if (call.args[2].IsText()) box.caption = call.args[2].Text();
    box.style = static_cast<std::uint32_t>(call.args[3].Number());
    boxes.push_back(box);
  }
  return boxes;
}

}  // namespace ostrel::testing
