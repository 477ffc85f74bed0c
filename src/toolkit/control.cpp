/*
 * Holds a control's state and mirrors it to a native peer that may be absent. A setter that pushes
 * returns early on an equal value, else stores it first, so the state is kept with or without a
 * peer. Reports run the other way: clicks, mouse buttons and keys pass TakesInput and
 * DispatchUserEvent on their way to the handlers, while position and size reports are just stored.
 * CreatePeer is tried once, after the peers of the container and the window parent, and
 * DestroyPeer makes another try possible.
 */
#include "toolkit/control.h"

#include <algorithm>

#include "toolkit/container.h"
#include "toolkit/form.h"
#include "toolkit/popup_menu.h"

namespace ostrel::toolkit {

Control::Control() = default;

Control::Control(Container& parent) : Component(parent.ContainerForm()), parent_(&parent) {
  parent.AddChild(this);
}

Control::~Control() {
  DestroyPeer();
  if (parent_) parent_->RemoveChild(this);
  // A control placed in this one's window (the inline editor in the command list) must not keep
  // pointing at it.
  if (Form* form = Owner())
    for (Control* control : form->Controls())
      if (control->parentWindow_ == this) control->parentWindow_ = nullptr;
}

void Control::SetControlId(std::uint16_t id) {
  if (id == controlId_) return;
  controlId_ = id;
  Push(Property::ControlId);
}

// Leaves the old child list before joining the new one, so the control is in one at most. A move
// between containers of the same form keeps the peer and pushes Parent.
void Control::SetParent(Container* parent) {
  if (parent == parent_) return;
  if (parent_) parent_->RemoveChild(this);
  parent_ = parent;
  if (parent_) parent_->AddChild(this);
  Form* owner = parent_ ? parent_->ContainerForm() : nullptr;
  if (owner != Owner())
    SetOwner(owner);  // the peer belonged to the old form's window
  else
    Push(Property::Parent);
}

void Control::SetParentWindow(Control* nativeParent) {
  if (nativeParent == parentWindow_ || nativeParent == this) return;
  parentWindow_ = nativeParent;
  // The push below concerns the new parent's window, so that control gets its peer first. A
  // control still without a peer needs nothing here, as CreatePeer keeps the same order.
  if (parentWindow_ && HasPeer())
    if (PeerFactory* factory = Owner() ? Owner()->GetPeerFactory() : nullptr)
      parentWindow_->CreatePeer(*factory);
  Push(Property::Parent);
}

void Control::SetLeft(std::int32_t left) { SetBounds(left, Top(), Width(), Height()); }
void Control::SetTop(std::int32_t top) { SetBounds(Left(), top, Width(), Height()); }
void Control::SetWidth(std::int32_t width) { SetBounds(Left(), Top(), width, Height()); }
void Control::SetHeight(std::int32_t height) { SetBounds(Left(), Top(), Width(), height); }

void Control::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                        std::int32_t height) {
  // A negative size counts as zero: left 10 and width -5 give right 10.
  const Rect bounds{left, top, left + std::max(width, 0), top + std::max(height, 0)};
  if (bounds == bounds_) return;
  bounds_ = bounds;
  Push(Property::Bounds);
}

std::int32_t Control::ClientWidth() const {
  // A report of 0 is valid; a negative value means there was none. Without a report, width 100 and
  // inset 2 give 96, and width 3 gives 0 rather than -1.
  if (reportedClientWidth_ >= 0) return reportedClientWidth_;
  return std::max(0, Width() - 2 * ClientInset());
}

std::int32_t Control::ClientHeight() const {
  if (reportedClientHeight_ >= 0) return reportedClientHeight_;
  return std::max(0, Height() - 2 * ClientInset());
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Push(Property::Enabled);
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Push(Property::Visible);
}

bool Control::TakesInput() const {
  return enabled_ && visible_ && (!parent_ || parent_->ChildrenTakeInput());
}

void Control::SetHint(std::string hintUtf8) {
  if (hintUtf8 == hint_) return;
  hint_ = std::move(hintUtf8);
  Push(Property::Hint);
}

void Control::SetTabOrder(std::int32_t tabOrder) {
  if (tabOrder == tabOrder_) return;
  tabOrder_ = tabOrder;
  Push(Property::TabOrder);
}

void Control::SetPopupMenu(PopupMenu* menu) {
  if (menu == popupMenu_) return;
  popupMenu_ = menu;
  Push(Property::PopupMenu);
}

void Control::SetFocus() {
  focused_ = true;
  if (!peer_ && Owner()) Handle();
  if (peer_) peer_->SetFocus();
}

WindowHandle Control::Handle() {
  if (Form* form = Owner()) form->CreatePendingPeers();
  return peer_ ? peer_->Handle() : 0;
}

void Control::Click() { Raise(OnClick); }

void Control::UserClicked() {
  DispatchInput([this] { Click(); });
}

void Control::UserDoubleClicked() {
  DispatchInput([this] { Raise(OnDblClick); });
}

void Control::UserMouseDown(MouseButton button, std::int32_t x, std::int32_t y) {
  DispatchInput([&] {
    if (OnMouseDown) OnMouseDown(button, x, y);
  });
}

void Control::UserMouseUp(MouseButton button, std::int32_t x, std::int32_t y) {
  DispatchInput([&] {
    if (OnMouseUp) OnMouseUp(button, x, y);
  });
}

char Control::UserKeyPress(char key) {
  // Checked here rather than by DispatchInput, whose silent drop would leave completed false and
  // turn the key into 0.
  if (!TakesInput()) return key;
  bool completed = false;
  DispatchUserEvent([&] {
    Form* form = Owner();
    if (form && form->KeyPreview() && form->OnKeyPress) form->OnKeyPress(key);
    // Judges the key as the preview left it: if that changed 'a' to 'A', 'A' is tested; if it set
    // 0, the rest is skipped.
    if (key != 0 && !AcceptsCharacter(key)) key = 0;
    if (key != 0 && OnKeyPress) OnKeyPress(key);
    completed = true;
  });
  // A handler that failed leaves the key unhandled by the native control as well.
  return completed ? key : '\0';
}

void Control::UserKeyUp(std::uint16_t virtualKey) {
  DispatchInput([&] {
    if (OnKeyUp) OnKeyUp(virtualKey);
  });
}

bool Control::UserContextPopup(std::optional<Point> clientPosition, Point screenPosition) {
  bool tookCareOfIt = false;
  DispatchInput([&] {
    bool handled = false;
    if (OnContextPopup) OnContextPopup(clientPosition, handled);
    // Copied only once the handler has returned, so one that throws after setting handled still
    // gives false.
    tookCareOfIt = handled;
    if (!handled && popupMenu_) {
      tookCareOfIt = true;
      popupMenu_->Popup(screenPosition.x, screenPosition.y);
    }
  });
  return tookCareOfIt;
}

MessageOutcome Control::UserMessage(std::uint32_t message, std::uintptr_t wParam,
                                    std::intptr_t lParam) {
  if (!messages_.Has(message)) return MessageOutcome::NotHandled;
  // A handler that failed has still taken the message.
  MessageOutcome outcome = MessageOutcome::Handled;
  // No TakesInput check: a disabled or hidden control still handles its window's messages.
  DispatchUserEvent([&] { outcome = messages_.Handle(message, wParam, lParam); });
  return outcome;
}

void Control::UserMoved(std::int32_t left, std::int32_t top) {
  bounds_ = {left, top, left + bounds_.Width(), top + bounds_.Height()};
}

void Control::UserClientResized(std::int32_t clientWidth, std::int32_t clientHeight) {
  reportedClientWidth_ = clientWidth;
  reportedClientHeight_ = clientHeight;
}

void Control::AttachPeer(std::unique_ptr<ControlPeer> peer) {
  peer_ = std::move(peer);
  // Also set for a null peer, which then keeps CreatePeer from making one until DestroyPeer.
  peerTried_ = true;
}

void Control::CreatePeer(PeerFactory& factory) {
  if (peer_ || peerTried_) return;
  // Set before the calls below, so a call that comes back here ends at once, and a factory that
  // returned null is not asked again.
  peerTried_ = true;
  if (parent_) parent_->EnsureContainerPeer();
  if (parentWindow_) parentWindow_->CreatePeer(factory);
  peer_ = MakePeer(factory);
}

void Control::DestroyPeer() {
  peer_.reset();
  peerTried_ = false;
}

void Control::Push(Property property, std::int32_t index) {
  if (peer_) peer_->Changed(property, index);
}

void Control::DispatchInput(const std::function<void()>& action) {
  if (!TakesInput()) return;
  DispatchUserEvent(action);
}

}  // namespace ostrel::toolkit
