/*
 * Sorts the peers of a window's children in two ways: by design to stack the windows, and by
 * TabOrder to find the next keyboard stop. Both start from ChildPeers, which reads the native
 * child windows afresh on each call, so no list has to be kept up to date when controls come, go
 * or are disabled.
 */
#include "toolkit/win32/sibling_order.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/win32/control_window.h"

namespace ostrel::toolkit::win32 {

namespace {

// The control's place in the form's design: the order in which the form made its controls.
std::size_t DesignIndex(const Control& control) {
  const Form* form = control.Owner();
  if (!form) return 0;
  const auto& components = form->Components();
  // A control missing from the list gets the list's size and so sorts after the others.
  return static_cast<std::size_t>(
      std::find(components.begin(), components.end(), &control) - components.begin());
}

// The peers whose own window is a child of parent (not a companion or an inner window).
std::vector<ControlWindow*> ChildPeers(HWND parent) {
  std::vector<ControlWindow*> peers;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    auto* peer = dynamic_cast<ControlWindow*>(NotificationTargetOf(child));
    if (peer && peer->Window() == child) peers.push_back(peer);
  }
  return peers;
}

void CollectTabStops(HWND parent, std::vector<HWND>& stops) {
  std::vector<ControlWindow*> peers = ChildPeers(parent);
  std::sort(peers.begin(), peers.end(), [](const ControlWindow* a, const ControlWindow* b) {
    const int aOrder = a->Subject().TabOrder();
    const int bOrder = b->Subject().TabOrder();
    // Controls with the same TabOrder follow the design, which keeps the Tab sequence predictable.
    if (aOrder != bOrder) return aOrder < bOrder;
    return DesignIndex(a->Subject()) < DesignIndex(b->Subject());
  });
  for (const ControlWindow* peer : peers) {
    HWND window = peer->Window();
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    // Skipping a hidden or disabled group box also skips everything inside it, since its children
    // are not visited.
    if (!(style & WS_VISIBLE) || (style & WS_DISABLED)) continue;
    // A container puts its children's stops at its own place and is never a stop itself.
    if (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)
      CollectTabStops(window, stops);
    else if (style & WS_TABSTOP)
      stops.push_back(window);
  }
}

}  // namespace

void ArrangeZOrder(HWND parent) {
  if (!parent) return;
  // The list is complete before a window moves: restacking during the GW_HWNDNEXT walk could skip
  // or repeat children.
  std::vector<ControlWindow*> peers = ChildPeers(parent);
  // Topmost first: the last control of the design.
  std::sort(peers.begin(), peers.end(), [](const ControlWindow* a, const ControlWindow* b) {
    return DesignIndex(a->Subject()) > DesignIndex(b->Subject());
  });
  constexpr UINT kZOrderOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
  HWND previous = HWND_TOP;
  for (ControlWindow* peer : peers) {
    if (HWND companion = peer->Companion()) {
      // SetWindowPos puts a window directly below previous. For a design A, B, C where B has a
      // companion, the stack from the top is C, companion, B, A.
      SetWindowPos(companion, previous, 0, 0, 0, 0, kZOrderOnly);
      previous = companion;
    }
    SetWindowPos(peer->Window(), previous, 0, 0, 0, 0, kZOrderOnly);
    previous = peer->Window();
  }
}

HWND NextTabStop(HWND form, HWND current, bool backwards) {
  std::vector<HWND> stops;
  CollectTabStops(form, stops);
  if (stops.empty()) return nullptr;
  const auto at = std::find(stops.begin(), stops.end(), current);
  if (at == stops.end()) return backwards ? stops.back() : stops.front();
  const std::size_t count = stops.size();
  const std::size_t index = static_cast<std::size_t>(at - stops.begin());
  // Adding count - 1 steps back without an unsigned index going below zero: with 3 stops,
  // backwards from 0 gives (0 + 2) % 3 = 2, and forwards from 2 gives 0. A lone stop yields
  // itself.
  return stops[(index + (backwards ? count - 1 : 1)) % count];
}

}  // namespace ostrel::toolkit::win32
