#pragma once
// Stable control IDs of the main window: every native control carries its ID, so that tools
// outside the program (the end-to-end probe) find a control by name whatever its position.
#include <cstdint>
#include <string_view>

#include "shell/window_design.h"

namespace ostrel::shell {

struct ControlName {
  std::uint16_t id;
  std::string_view name;
};

// The inline editor of the command list (not part of the design table; created at start-up).
inline constexpr ControlName kInlineEditor = {130, "InlineEditor"};

constexpr std::uint16_t ControlId(std::string_view name) {
  for (const DesignedControl& control : kDesign)
    if (control.name == name) return control.id;
  if (name == kInlineEditor.name) return kInlineEditor.id;
  return 0;
}

constexpr std::string_view ControlNameOf(std::uint16_t id) {
  for (const DesignedControl& control : kDesign)
    if (control.id == id) return control.name;
  if (id == kInlineEditor.id) return kInlineEditor.name;
  return {};
}

}  // namespace ostrel::shell
