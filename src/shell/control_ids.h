#pragma once
// Stable control IDs of the main window: every native control carries its ID, so that tools
// outside the program (the end-to-end probe) find a control by name whatever its position.
#include <cstdint>
#include <string_view>

namespace ostrel::shell {

inline constexpr char16_t kMainWindowClass[] = u"OstrelForm";
inline constexpr char16_t kApplicationWindowClass[] = u"OstrelApplication";

struct ControlName {
  std::uint16_t id;
  std::string_view name;
};

// In the order of the window's design table.
inline constexpr ControlName kControls[] = {
    {101, "Image1"},   {102, "Label1"},    {103, "Button1"},  {104, "Button2"},
    {105, "List1"},    {106, "Button3"},   {107, "List2"},    {108, "CB2"},
    {109, "Button4"},  {110, "GB"},        {111, "UseMouse"}, {112, "UseLeft"},
    {113, "UseRight"}, {114, "UseMiddle"}, {115, "MSL"},      {116, "Button5"},
    {117, "Button6"},  {118, "Lang"},      {119, "SE"},       {120, "Button7"},
    {121, "CheckBox1"},
};

// The inline editor of the command list (not part of the design table; created at start-up).
inline constexpr ControlName kInlineEditor = {130, "InlineEditor"};

constexpr std::uint16_t ControlId(std::string_view name) {
  for (const auto& control : kControls)
    if (control.name == name) return control.id;
  if (name == kInlineEditor.name) return kInlineEditor.id;
  return 0;
}

constexpr std::string_view ControlNameOf(std::uint16_t id) {
  for (const auto& control : kControls)
    if (control.id == id) return control.name;
  if (id == kInlineEditor.id) return kInlineEditor.name;
  return {};
}

}  // namespace ostrel::shell
