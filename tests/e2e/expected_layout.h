#pragma once
// Where the window's layout puts each control for a client area of W x H, as the end-to-end tests
// expect it on the real window: a number counts back from W (left, width) or H (top, height);
// kKeep leaves the design's value. A control not listed keeps all its design bounds.
#include <string_view>

#include "e2e/harness/probe_records.h"

namespace ostrel::e2e {

inline constexpr int kKeep = -1;

struct LayoutRow {
  std::string_view name;
  int left, top, width, height;
};

// clang-format off
inline constexpr LayoutRow kExpectedLayout[] = {
    {"Image1",    kKeep, kKeep, 377,   89},
    {"Button1",   kKeep, 82,    kKeep, kKeep},
    {"Button2",   kKeep, 82,    kKeep, kKeep},
    {"List2",     332,   kKeep, kKeep, 89},
    {"List1",     378,   kKeep, kKeep, 89},
    {"Button3",   346,   82,    kKeep, kKeep},
    {"Button4",   77,    82,    kKeep, kKeep},
    {"GB",        269,   87,    kKeep, kKeep},
    {"CB2",       kKeep, 47,    kKeep, kKeep},
    {"SE",        346,   52,    kKeep, kKeep},
    {"CheckBox1", 260,   45,    kKeep, kKeep},
    {"Label1",    kKeep, 45,    kKeep, kKeep},
    {"MSL",       kKeep, 24,    171,   kKeep},
    {"Button5",   156,   26,    kKeep, kKeep},
    {"Button6",   76,    26,    kKeep, kKeep},
    {"Button7",   148,   44,    kKeep, kKeep},
    {"Lang",      81,    75,    kKeep, kKeep},
};
// clang-format on

// A design pixel (at 96 DPI) at `dpi`, rounded to the nearest, halves away from zero.
constexpr int AtDpi(int designPixels, int dpi) {
  const long long product = static_cast<long long>(designPixels) * dpi;
  return static_cast<int>(product >= 0 ? (product + 48) / 96 : -((-product + 48) / 96));
}

// The bounds the layout gives the control `name`, whose bounds before it are `design` (already at
// `dpi`); the layout's distances are at 96 DPI and count at `dpi`.
inline Bounds LaidOut(std::string_view name, Bounds design, int clientWidth, int clientHeight, int dpi = 96) {
  for (const LayoutRow& row : kExpectedLayout) {
    if (row.name != name) continue;
    return {row.left == kKeep ? design.left : clientWidth - AtDpi(row.left, dpi),
            row.top == kKeep ? design.top : clientHeight - AtDpi(row.top, dpi),
            row.width == kKeep ? design.width : clientWidth - AtDpi(row.width, dpi),
            row.height == kKeep ? design.height : clientHeight - AtDpi(row.height, dpi)};
  }
  return design;
}

}  // namespace ostrel::e2e
