#pragma once
// The main window's design: every control with its kind, its parent, its bounds (client pixels;
// the trigger's controls relative to GB) and its place in the tab order (-1: not a tab stop). The
// members of TForm1, the native controls' IDs and the layout at creation all come from this one
// table, in its order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// CONTROL(kind, name, parent, left, top, width, height, tab order); parent is Form or GB. CB2 and
// Label1 reach to the next control (Label1 and SE), so that "Advanced Record" and the Russian
// "Масштаб символа:" stay whole at every DPI.
#define OSTREL_MAIN_WINDOW_DESIGN(CONTROL)                  \
  CONTROL(Image, Image1, Form, 0, 0, 209, 281, -1)          \
  CONTROL(Label, Label1, Form, 120, 320, 112, 13, -1)       \
  CONTROL(Button, Button1, Form, 8, 288, 89, 25, 0)         \
  CONTROL(Button, Button2, Form, 112, 288, 99, 25, 1)       \
  CONTROL(ListBox, List1, Form, 208, 0, 49, 281, 2)         \
  CONTROL(Button, Button3, Form, 232, 288, 75, 25, 3)       \
  CONTROL(ListBox, List2, Form, 256, 0, 329, 281, 4)        \
  CONTROL(CheckBox, CB2, Form, 8, 320, 112, 17, 5)          \
  CONTROL(Button, Button4, Form, -100, 120, 75, 25, 6)      \
  CONTROL(GroupBox, GB, Form, 320, 280, 185, 41, 7)         \
  CONTROL(CheckBox, UseMouse, GB, 3, 7, 166, 17, 0)         \
  CONTROL(RadioButton, UseLeft, GB, 3, 22, 57, 17, 1)       \
  CONTROL(RadioButton, UseRight, GB, 122, 22, 57, 17, 2)    \
  CONTROL(RadioButton, UseMiddle, GB, 56, 22, 63, 17, 3)    \
  CONTROL(ComboBox, MSL, Form, 8, 344, 417, 21, 8)          \
  CONTROL(Button, Button5, Form, 432, 344, 75, 25, 9)       \
  CONTROL(Button, Button6, Form, 512, 344, 75, 25, 10)      \
  CONTROL(ComboBox, Lang, Form, 504, 296, 81, 21, 11)       \
  CONTROL(SpinEdit, SE, Form, 232, 320, 73, 22, 12)         \
  CONTROL(Button, Button7, Form, 440, 324, 145, 17, 13)     \
  CONTROL(CheckBox, CheckBox1, Form, 312, 320, 97, 17, 14)

namespace ostrel::shell {

// The window's outer size at design, which is also its smallest size.
inline constexpr std::int32_t kDesignWidth = 596;
inline constexpr std::int32_t kDesignHeight = 404;

struct DesignedControl {
  std::string_view name;
  std::uint16_t id;  // the stable ID its native control carries
  std::int32_t left, top, width, height;
  std::int32_t tabOrder;
};

// The controls' IDs count up from here in the table's order.
inline constexpr std::uint16_t kFirstControlId = 101;

namespace design_detail {
#define OSTREL_DESIGN_ROW(kind, name, parent, left, top, width, height, tabOrder) \
  DesignedControl{#name, 0, left, top, width, height, tabOrder},
constexpr auto Rows() {
  std::array rows{OSTREL_MAIN_WINDOW_DESIGN(OSTREL_DESIGN_ROW)};
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i].id = static_cast<std::uint16_t>(kFirstControlId + i);
  return rows;
}
#undef OSTREL_DESIGN_ROW
}  // namespace design_detail

inline constexpr auto kDesign = design_detail::Rows();

}  // namespace ostrel::shell
