#include "toolkit/win32/form_window.h"

#include <windowsx.h>

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/win32/application_window.h"
#include "toolkit/win32/child_notifications.h"
#include "toolkit/win32/control_window.h"
#include "toolkit/win32/sibling_order.h"
#include "toolkit/win32/text_encoding.h"
#include "toolkit/win32/window_classes.h"

namespace ostrel::toolkit::win32 {

namespace {

// WM_DPICHANGED, which older headers do not name.
constexpr UINT kWmDpiChanged = 0x02E0;

BOOL CALLBACK SetFontOfChild(HWND child, LPARAM font) {
  SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
  return TRUE;
}

// The innermost disabled window under point (client coordinates of parent), looking through
// group boxes and other windows that hold controls; null when the window there is enabled.
HWND DisabledControlAt(HWND parent, POINT point) {
  HWND found = nullptr;
  for (HWND window = parent;;) {
    HWND child = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE);
    if (!child || child == window) break;
    MapWindowPoints(window, child, &point, 1);
    found = child;
    window = child;
  }
  return found && !IsWindowEnabled(found) ? found : nullptr;
}

}  // namespace

FormWindow::FormWindow(Form& form, HINSTANCE instance) : form_(form) {
  ApplyFont();
  const Rect bounds = form_.BoundsRect();
  const DWORD frame = form_.Border() == BorderStyle::Dialog
                          ? WS_POPUP | WS_CAPTION | WS_SYSMENU
                          : WS_OVERLAPPEDWINDOW;
  CreateWindowExW(form_.Border() == BorderStyle::Dialog ? WS_EX_DLGMODALFRAME : 0, kFormClass,
                  Utf8ToWide(form_.Caption()).c_str(), frame | WS_CLIPCHILDREN, bounds.left,
                  bounds.top, bounds.Width(), bounds.Height(), OwnerWindow(), nullptr, instance,
                  this);
  tooltips_ = std::make_unique<Tooltips>(window_, instance);
  ApplyIcon();
  reporting_ = true;
}

FormWindow::~FormWindow() {
  if (ApplicationWindow* application = ApplicationPeerOf()) application->FormGone(form_);
  // The controls' peers still reach the tooltips while their windows go down with this one.
  if (window_) DestroyWindow(window_);
  tooltips_.reset();
  if (font_) DeleteObject(font_);
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (auto routed = RouteToChild(message, wParam, lParam)) return *routed;
  switch (message) {
    case WM_GETMINMAXINFO:
      return OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
    case WM_SIZE:
    case WM_MOVE:
      OnSizeOrMove();
      return 0;
    case WM_ACTIVATE:
      OnActivate(wParam);
      return 0;
    case WM_CLOSE:
      return OnClose();
    case WM_QUERYENDSESSION:
      return OnQueryEndSession();
    case kWmDpiChanged: {
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      form_.UserDpiChanged(HIWORD(wParam),
                           {suggested.left, suggested.top, suggested.right, suggested.bottom});
      return 0;
    }
    case WM_ENDSESSION:
      form_.UserEndSession(wParam != FALSE);
      return 0;
    case WM_CHAR:
      return OnChar(wParam, lParam);
    case WM_MOUSEMOVE:
      OnMouseMove(wParam, lParam);
      return OnOtherMessage(message, wParam, lParam);
    default:
      return OnOtherMessage(message, wParam, lParam);
  }
}

LRESULT FormWindow::OnGetMinMaxInfo(MINMAXINFO& limits) {
  if (form_.MinWidth() > 0) limits.ptMinTrackSize.x = form_.MinWidth();
  if (form_.MinHeight() > 0) limits.ptMinTrackSize.y = form_.MinHeight();
  return 0;
}

void FormWindow::OnSizeOrMove() {
  // A minimised window has no client area worth laying out.
  if (!reporting_ || !window_ || IsIconic(window_)) return;
  RECT outer{};
  RECT client{};
  GetWindowRect(window_, &outer);
  GetClientRect(window_, &client);
  sizeReported_ = true;
  form_.UserResized({outer.left, outer.top, outer.right, outer.bottom}, client.right,
                    client.bottom);
}

void FormWindow::OnActivate(WPARAM wParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    // Remembered so that the keys go to the same control when the form is active again.
    HWND focus = GetFocus();
    if (focus && IsChild(window_, focus)) focusedChild_ = focus;
    return;
  }
  if (HIWORD(wParam)) return;  // activated while minimised
  HWND target = focusedChild_;
  if (!target || !IsWindow(target) || !IsChild(window_, target) || !IsWindowVisible(target) ||
      !IsWindowEnabled(target))
    target = NextTabStop(window_, nullptr, false);
  ::SetFocus(target ? target : window_);
  // A dialog's activation is not the application's: its owner stays the focused form.
  if (form_.OwnerForm()) return;
  ApplicationWindow* application = ApplicationPeerOf();
  if (!application || application->BecomeFocusedForm(form_)) form_.UserActivated();
}

LRESULT FormWindow::OnClose() {
  // The close query decides; a granted close comes back through Close().
  form_.UserCloseRequested();
  return 0;
}

LRESULT FormWindow::OnQueryEndSession() { return form_.UserQueryEndSession() ? TRUE : FALSE; }

LRESULT FormWindow::OnChar(WPARAM wParam, LPARAM lParam) {
  const std::optional<WPARAM> left =
      FilterTypedCharacter(wParam, [this](char key) { return form_.UserKeyPress(key); });
  if (!left) return 0;
  return DefWindowProcW(window_, WM_CHAR, *left, lParam);
}

void FormWindow::OnMouseMove(WPARAM wParam, LPARAM lParam) {
  // The form gets the mouse over a disabled control (the system skips disabled windows); such a
  // control's hint is shown from here.
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  const ControlWindow* peer = nullptr;
  // The window found may be a part of a control (a combo box's field): its control counts.
  for (HWND window = DisabledControlAt(window_, point); window && window != window_ && !peer;
       window = GetParent(window))
    peer = dynamic_cast<const ControlWindow*>(NotificationTargetOf(window));
  if (!peer || peer->Subject().Hint().empty()) {
    tooltips_->ClearArea();
    return;
  }
  RECT area{};
  GetWindowRect(peer->Window(), &area);
  MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&area), 2);
  MSG message{window_, WM_MOUSEMOVE, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
  message.pt = point;
  ClientToScreen(window_, &message.pt);
  tooltips_->SetArea(area, Utf8ToWide(peer->Subject().Hint()), message);
}

LRESULT FormWindow::OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (form_.Messages().Has(message) &&
      form_.UserMessage(message, wParam, lParam) == MessageOutcome::Handled)
    return 0;
  return DefWindowProcW(window_, message, wParam, lParam);
}

void FormWindow::Changed(Property property, std::int32_t) {
  if (!window_) return;
  switch (property) {
    case Property::Caption:
      SetWindowTextW(window_, Utf8ToWide(form_.Caption()).c_str());
      break;
    case Property::Icon:
      ApplyIcon();
      break;
    case Property::Bounds:
    case Property::Constraints:
      ApplyBounds();
      break;
    case Property::Font:
      ApplyFont();
      break;
    default:
      break;  // key preview and centring are the toolkit's and Show's business
  }
}

void FormWindow::Show() {
  if (!window_) return;
  if (!shownOnce_) {
    shownOnce_ = true;
    if (form_.CenteredOnScreen()) CentreOnScreen();
  }
  form_.UserShown(true);
  // The application window first: the form's activation may hide both again at once (the main
  // form of this program hides itself when it is first activated).
  if (IsMainForm())
    if (HWND application = TaskbarWindow()) ShowWindow(application, SW_SHOWNA);
  ShowWindow(window_, SW_SHOW);
  if (!sizeReported_) OnSizeOrMove();
}

void FormWindow::Close() {
  if (!window_) return;
  ShowWindow(window_, SW_HIDE);
  form_.UserShown(false);
  if (IsMainForm())
    if (HWND application = TaskbarWindow()) ShowWindow(application, SW_HIDE);
}

void FormWindow::ApplyFont() {
  const FontSpec& wanted = form_.Font();
  HFONT previous = font_;
  font_ = CreateFontW(wanted.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                      DEFAULT_PITCH | FF_DONTCARE, Utf8ToWide(wanted.nameUtf8).c_str());
  if (window_) EnumChildWindows(window_, SetFontOfChild, reinterpret_cast<LPARAM>(font_));
  if (previous) DeleteObject(previous);
}

void FormWindow::ApplyIcon() {
  IconHandle icon = form_.Icon();
  if (!icon)
    if (const Application* application = form_.GetApplication()) icon = application->Icon();
  SendMessageW(window_, WM_SETICON, ICON_BIG, static_cast<LPARAM>(icon));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, static_cast<LPARAM>(icon));
}

void FormWindow::ApplyBounds() {
  const Rect bounds = form_.BoundsRect();
  const int width = std::max(bounds.Width(), form_.MinWidth());
  const int height = std::max(bounds.Height(), form_.MinHeight());
  // The size and position reports that follow tell the form what the window really got.
  SetWindowPos(window_, nullptr, bounds.left, bounds.top, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::CentreOnScreen() {
  const int left = (GetSystemMetrics(SM_CXSCREEN) - form_.Width()) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - form_.Height()) / 2;
  SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND FormWindow::OwnerWindow() const {
  if (const Form* owner = form_.OwnerForm())
    if (owner->GetPeer()) return reinterpret_cast<HWND>(owner->GetPeer()->Handle());
  return TaskbarWindow();
}

HWND FormWindow::TaskbarWindow() const {
  const Application* application = form_.GetApplication();
  return application ? reinterpret_cast<HWND>(application->Handle()) : nullptr;
}

ApplicationWindow* FormWindow::ApplicationPeerOf() const {
  const Application* application = form_.GetApplication();
  return application ? dynamic_cast<ApplicationWindow*>(application->GetPeer()) : nullptr;
}

bool FormWindow::IsMainForm() const {
  const Application* application = form_.GetApplication();
  return application && application->MainForm() == &form_;
}

}  // namespace ostrel::toolkit::win32
