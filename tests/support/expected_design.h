#pragma once
// The main window's controls at design, as the tests expect them: each one's parent ("" for the
// window; the trigger's controls are in GB, their bounds relative to it), its bounds in client
// pixels and its place in the tab order (-1: not a tab stop). Written from the design, not taken
// from the program's table, so that a change to either shows.
#include <stdexcept>
#include <string>
#include <string_view>

namespace ostrel::testing {

struct DesignedPlace {
  std::string_view name;
  std::string_view parent;
  int left, top, width, height;
  int tabOrder;
};

// clang-format off
inline constexpr DesignedPlace kExpectedDesign[] = {
    {"Image1",    "",   0,    0,   209, 281, -1},
    {"Label1",    "",   120,  320, 112, 13,  -1},
    {"Button1",   "",   8,    288, 89,  25,  0},
    {"Button2",   "",   112,  288, 99,  25,  1},
    {"List1",     "",   208,  0,   49,  281, 2},
    {"Button3",   "",   232,  288, 75,  25,  3},
    {"List2",     "",   256,  0,   329, 281, 4},
    {"CB2",       "",   8,    320, 112, 17,  5},
    {"Button4",   "",   -100, 120, 75,  25,  6},
    {"GB",        "",   320,  280, 185, 41,  7},
    {"UseMouse",  "GB", 3,    7,   166, 17,  0},
    {"UseLeft",   "GB", 3,    22,  57,  17,  1},
    {"UseRight",  "GB", 122,  22,  57,  17,  2},
    {"UseMiddle", "GB", 56,   22,  63,  17,  3},
    {"MSL",       "",   8,    344, 417, 21,  8},
    {"Button5",   "",   432,  344, 75,  25,  9},
    {"Button6",   "",   512,  344, 75,  25,  10},
    {"Lang",      "",   504,  296, 81,  21,  11},
    {"SE",        "",   232,  320, 73,  22,  12},
    {"Button7",   "",   440,  324, 145, 17,  13},
    {"CheckBox1", "",   312,  320, 97,  17,  14},
};
// clang-format on

inline const DesignedPlace& ExpectedDesignOf(std::string_view name) {
  for (const DesignedPlace& place : kExpectedDesign)
    if (place.name == name) return place;
  throw std::invalid_argument("no control " + std::string(name) + " in the design");
}

}  // namespace ostrel::testing
