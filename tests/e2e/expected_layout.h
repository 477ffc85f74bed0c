#pragma once
// The expected layout (support/expected_layout.h) in the probe's bounds.
#include <string_view>

#include "e2e/harness/probe_records.h"
#include "support/expected_layout.h"

namespace ostrel::e2e {

using ostrel::testing::kExpectedLayout;
using ostrel::testing::LayoutRow;

// The bounds the layout gives a control whose design bounds are `design`.
inline Bounds LaidOut(std::string_view name, Bounds design, int clientWidth, int clientHeight) {
  const ostrel::testing::Place place = ostrel::testing::LaidOut(
      name, {design.left, design.top, design.width, design.height}, clientWidth, clientHeight);
  return {place.left, place.top, place.width, place.height};
}

}  // namespace ostrel::e2e
