#include "toolkit/win32/control_window.h"

#include <windowsx.h>

#include <algorithm>

#include "toolkit/container.h"
#include "toolkit/form.h"
#include "toolkit/win32/form_window.h"
#include "toolkit/win32/sibling_order.h"
#include "toolkit/win32/text_encoding.h"
#include "toolkit/win32/window_classes.h"

namespace ostrel::toolkit::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 1;

HWND WindowOf(const Peer* peer) { return peer ? reinterpret_cast<HWND>(peer->Handle()) : nullptr; }

bool IsFormWindow(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  return lstrcmpiW(name, kFormClass) == 0;
}

// A control that holds another control's window (the command list with its inline editor, a
// group box) must not paint over it when it redraws a row or its frame.
void ClipChildren(HWND parent) {
  if (!parent || IsFormWindow(parent)) return;
  const LONG_PTR style = GetWindowLongPtrW(parent, GWL_STYLE);
  if (!(style & WS_CLIPCHILDREN)) SetWindowLongPtrW(parent, GWL_STYLE, style | WS_CLIPCHILDREN);
}

MouseButton ButtonOf(UINT message) {
  switch (message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return MouseButton::Right;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      return MouseButton::Middle;
    default:
      return MouseButton::Left;
  }
}

bool IsButtonRelease(UINT message) {
  return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
}

}  // namespace

ControlWindow::ControlWindow(Control& control, HINSTANCE instance)
    : control_(control), instance_(instance) {}

ControlWindow::~ControlWindow() {
  // The control is going away: nothing may report to it any more.
  std::vector<HWND> windows;
  for (const ExtraWindow& extra : extras_)
    if (extra.kind == Extra::Companion) windows.push_back(extra.window);
  if (window_) windows.push_back(window_);
  FormWindow* form = OwnerFormWindow();
  for (const ExtraWindow& extra : extras_) {
    RemoveWindowSubclass(extra.window, SubclassProcedure, kSubclassId);
    DetachNotificationTarget(extra.window);
    if (form) form->Tips().Remove(extra.window);
  }
  if (window_) {
    RemoveWindowSubclass(window_, SubclassProcedure, kSubclassId);
    DetachNotificationTarget(window_);
    if (form) form->Tips().Remove(window_);
  }
  for (HWND window : windows)
    if (IsWindow(window)) DestroyWindow(window);
}

void ControlWindow::Create(const wchar_t* className, DWORD style, DWORD exStyle,
                           const std::wstring& text) {
  ApplyingScope applying(*this);
  const Rect bounds = control_.BoundsRect();
  style |= WS_CHILD | WS_CLIPSIBLINGS;
  if (control_.Visible()) style |= WS_VISIBLE;
  if (!control_.Enabled()) style |= WS_DISABLED;
  HWND parent = NativeParent();
  window_ = CreateWindowExW(exStyle, className, text.c_str(), style, bounds.left, bounds.top,
                            bounds.Width(), bounds.Height(), parent ? parent : HWND_MESSAGE,
                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(control_.ControlId())),
                            instance_, nullptr);
  if (!window_) return;
  AttachNotificationTarget(window_, *this);
  Subclass(window_);
  if (FormWindow* form = OwnerFormWindow())
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(form->Font()), FALSE);
  ClipChildren(parent);
  ApplyHint();
  ArrangeZOrder(parent);
  RECT client{};
  GetClientRect(window_, &client);
  control_.UserClientResized(client.right, client.bottom);
}

void ControlWindow::AdoptWindow(HWND window, Extra kind) {
  if (!window) return;
  extras_.push_back({window, kind});
  if (kind == Extra::Companion) AttachNotificationTarget(window, *this);
  Subclass(window);
  ApplyHint();
  if (kind == Extra::Companion) ArrangeZOrder(GetParent(window));
}

HWND ControlWindow::Companion() const {
  for (const ExtraWindow& extra : extras_)
    if (extra.kind == Extra::Companion) return extra.window;
  return nullptr;
}

void ControlWindow::Subclass(HWND window) {
  SetWindowSubclass(window, SubclassProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void ControlWindow::Release(HWND window) {
  RemoveWindowSubclass(window, SubclassProcedure, kSubclassId);
  DetachNotificationTarget(window);
  if (FormWindow* form = OwnerFormWindow()) form->Tips().Remove(window);
  if (window == window_) window_ = nullptr;
  extras_.erase(
      std::remove_if(extras_.begin(), extras_.end(),
                     [window](const ExtraWindow& extra) { return extra.window == window; }),
      extras_.end());
}

LRESULT CALLBACK ControlWindow::SubclassProcedure(HWND window, UINT message, WPARAM wParam,
                                                  LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  return reinterpret_cast<ControlWindow*>(self)->HandleMessage(window, message, wParam, lParam);
}

LRESULT ControlWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCDESTROY) {
    // The system destroys the window (with its parent, or because the peer asked): forget it.
    Release(window);
    return DefSubclassProc(window, message, wParam, lParam);
  }
  if (auto routed = RouteToChild(message, wParam, lParam)) return *routed;
  if (auto handled = OnMessage(window, message, wParam, lParam)) return *handled;
  return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT ControlWindow::CallNative(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefSubclassProc(window, message, wParam, lParam);
}

std::optional<LRESULT> ControlWindow::ChildNotification(HWND source, UINT message, WPARAM wParam,
                                                        LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (Applying()) return 0;
      return OnCommand(source, HIWORD(wParam));
    case WM_NOTIFY:
      if (Applying()) return 0;
      return OnNotify(source, *reinterpret_cast<NMHDR*>(lParam));
    default:
      return std::nullopt;
  }
}

std::optional<LRESULT> ControlWindow::OnCommand(HWND, WORD) { return std::nullopt; }

std::optional<LRESULT> ControlWindow::OnNotify(HWND, NMHDR&) { return std::nullopt; }

std::optional<LRESULT> ControlWindow::OnMessage(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
  switch (message) {
    case WM_CHAR:
      return OnChar(window, wParam, lParam);
    case WM_KEYUP:
      control_.UserKeyUp(static_cast<std::uint16_t>(wParam));
      return std::nullopt;
    case WM_SETFOCUS:
      control_.UserFocusChanged(true);
      return std::nullopt;
    case WM_KILLFOCUS:
      control_.UserFocusChanged(false);
      return std::nullopt;
    case WM_CONTEXTMENU:
      return OnContextMenu(window, wParam, lParam);
    default:
      break;
  }
  // The rest concerns the control's own window only.
  if (window != window_) return std::nullopt;
  switch (message) {
    case WM_SIZE:
      control_.UserClientResized(LOWORD(lParam), HIWORD(lParam));
      return std::nullopt;
    case WM_MOVE:
      ReportPlace();
      return std::nullopt;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      return OnMouseButton(window, message, wParam, lParam);
    default:
      return OnMappedMessage(message, wParam, lParam);
  }
}

std::optional<LRESULT> ControlWindow::OnChar(HWND window, WPARAM wParam, LPARAM lParam) {
  const std::optional<WPARAM> left =
      FilterTypedCharacter(wParam, [this](char key) { return control_.UserKeyPress(key); });
  if (!left) return 0;  // swallowed by a handler, or refused
  if (*left == wParam) return std::nullopt;
  return CallNative(window, WM_CHAR, *left, lParam);
}

std::optional<LRESULT> ControlWindow::OnContextMenu(HWND window, WPARAM wParam, LPARAM lParam) {
  // A request that a child passed up is the child's; its own peer has seen it.
  if (reinterpret_cast<HWND>(wParam) != window || !window_) return std::nullopt;
  if (lParam == -1) {
    // From the keyboard: no pointer position; the menu opens where the control says.
    const Point at = control_.KeyboardMenuPoint();
    POINT screen{at.x, at.y};
    ClientToScreen(window_, &screen);
    if (control_.UserContextPopup(std::nullopt, {screen.x, screen.y})) return 0;
    return std::nullopt;
  }
  const POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  POINT client = screen;
  ScreenToClient(window_, &client);
  if (control_.UserContextPopup(Point{client.x, client.y}, {screen.x, screen.y})) return 0;
  return std::nullopt;
}

LRESULT ControlWindow::OnMouseButton(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The native control acts first (a list selects the row under the pointer), as the program's
  // handlers expect to see the result.
  const LRESULT result = CallNative(window, message, wParam, lParam);
  AfterNativeMouse();
  const std::int32_t x = GET_X_LPARAM(lParam);
  const std::int32_t y = GET_Y_LPARAM(lParam);
  if (IsButtonRelease(message))
    control_.UserMouseUp(ButtonOf(message), x, y);
  else
    control_.UserMouseDown(ButtonOf(message), x, y);
  return result;
}

std::optional<LRESULT> ControlWindow::OnMappedMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!control_.Messages().Has(message)) return std::nullopt;
  if (control_.UserMessage(message, wParam, lParam) == MessageOutcome::Handled) return 0;
  return std::nullopt;
}

void ControlWindow::Changed(Property property, std::int32_t index) {
  if (!window_) return;
  ApplyingScope applying(*this);
  ApplyCommon(property);
  ApplyProperty(property, index);
}

void ControlWindow::ApplyCommon(Property property) {
  switch (property) {
    case Property::ControlId:
      SetWindowLongPtrW(window_, GWLP_ID, control_.ControlId());
      break;
    case Property::Parent:
      ApplyParent();
      break;
    case Property::Bounds:
      PlaceWindows();
      break;
    case Property::Enabled:
      ApplyEnabled();
      break;
    case Property::Visible:
      ApplyVisible();
      break;
    case Property::Hint:
      ApplyHint();
      break;
    case Property::TabOrder:
      break;  // the keyboard reads it (sibling_order.h); the Z-order follows the design
    default:
      break;
  }
}

void ControlWindow::ApplyParent() {
  HWND parent = NativeParent();
  if (!parent) return;
  if (GetParent(window_) != parent) {
    SetParent(window_, parent);
    for (const ExtraWindow& extra : extras_)
      if (extra.kind == Extra::Companion) SetParent(extra.window, parent);
    ClipChildren(parent);
  }
  PlaceWindows();
  ArrangeZOrder(parent);
}

void ControlWindow::ApplyHint() {
  FormWindow* form = OwnerFormWindow();
  if (!form || !window_) return;
  const std::wstring hint = Utf8ToWide(control_.Hint());
  form->Tips().SetTip(window_, hint);
  for (const ExtraWindow& extra : extras_) form->Tips().SetTip(extra.window, hint);
}

void ControlWindow::ApplyEnabled() {
  if (!control_.Enabled()) GiveUpFocus();
  EnableWindow(window_, control_.Enabled());
  for (const ExtraWindow& extra : extras_)
    if (extra.kind == Extra::Companion) EnableWindow(extra.window, control_.Enabled());
}

void ControlWindow::ApplyVisible() {
  if (!control_.Visible()) GiveUpFocus();
  const int show = control_.Visible() ? SW_SHOWNA : SW_HIDE;
  ShowWindow(window_, show);
  for (const ExtraWindow& extra : extras_)
    if (extra.kind == Extra::Companion) ShowWindow(extra.window, show);
}

void ControlWindow::GiveUpFocus() {
  // A hidden or disabled window would keep the keys (or, disabled, lose them altogether); they go
  // to the form instead, whose key preview then still sees them (the recorder's Esc after the
  // inline editor closed).
  HWND focus = GetFocus();
  if (!focus || (focus != window_ && !IsChild(window_, focus))) return;
  HWND root = GetAncestor(window_, GA_ROOT);
  ::SetFocus(root != window_ ? root : nullptr);
}

void ControlWindow::PlaceWindows() {
  const Rect bounds = control_.BoundsRect();
  SetWindowPos(window_, nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void ControlWindow::ReportPlace() {
  // Only a move the system made: the peer's own placing is the toolkit's bounds already.
  if (Applying() || !window_) return;
  RECT outer{};
  GetWindowRect(window_, &outer);
  POINT place{outer.left, outer.top};
  MapWindowPoints(HWND_DESKTOP, GetParent(window_), &place, 1);
  if (place.x != control_.Left() || place.y != control_.Top()) control_.UserMoved(place.x, place.y);
}

void ControlWindow::SetFocus() {
  if (window_) ::SetFocus(window_);
}

HWND ControlWindow::NativeParent() const {
  if (const Control* native = control_.ParentWindow())
    if (HWND window = WindowOf(native->GetPeer())) return window;
  if (Container* container = control_.Parent()) {
    if (auto* groupBox = dynamic_cast<Control*>(container)) {
      if (HWND window = WindowOf(groupBox->GetPeer())) return window;
    } else if (auto* form = dynamic_cast<Form*>(container)) {
      if (HWND window = WindowOf(form->GetPeer())) return window;
    }
  }
  const Form* owner = control_.Owner();
  return owner ? WindowOf(owner->GetPeer()) : nullptr;
}

FormWindow* ControlWindow::OwnerFormWindow() const {
  const Form* owner = control_.Owner();
  return owner ? dynamic_cast<FormWindow*>(owner->GetPeer()) : nullptr;
}

}  // namespace ostrel::toolkit::win32
