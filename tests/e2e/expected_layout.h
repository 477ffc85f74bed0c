#pragma once
// The expected layout (support/expected_layout.h) in the probe's bounds.
#include <string_view>

#include "e2e/harness/probe_records.h"
#include "support/expected_layout.h"

namespace ostrel::e2e {

using ostrel::testing::kExpectedLayout;
using ostrel::testing::LayoutRow;

using ostrel::testing::AtDpi;

// The bounds the layout gives a control whose bounds before it are `design` (at `dpi`).
inline Bounds LaidOut(std::string_view name, Bounds design, int clientWidth, int clientHeight,
                      int dpi = 96) {
  const ostrel::testing::Place place = ostrel::testing::LaidOut(
      name, {design.left, design.top, design.width, design.height}, clientWidth, clientHeight, dpi);
  return {place.left, place.top, place.width, place.height};
}

}  // namespace ostrel::e2e
