/*
 * Runs a top-level window and the list of components on it, with or without a native peer. Setters
 * store a value and tell the peer; its reports come back through the User... methods, which run
 * handlers by way of Dispatch. CreateHandle keeps the factory and makes the form's peer before
 * those of the components, and CreatePendingPeers serves components added later. Without a peer,
 * SetBounds and Show raise the events that the peer's reports would otherwise cause.
 */
#include "toolkit/form.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/component.h"
#include "toolkit/control.h"

namespace ostrel::toolkit {

Form::Form() = default;

Form::~Form() {
  // The components' windows are children of this one: they go first, then the form's own.
  for (Component* component : components_) {
    component->DestroyPeer();
    // The components are not deleted here, so they must not keep a pointer to the dead form.
    component->owner_ = nullptr;
  }
  components_.clear();
  peer_.reset();
  if (application_ && application_->mainForm_ == this) application_->mainForm_ = nullptr;
}

void Form::Register(Component* component) { components_.push_back(component); }

void Form::Unregister(Component* component) {
  components_.erase(std::remove(components_.begin(), components_.end(), component),
                    components_.end());
}

std::vector<Control*> Form::Controls() const {
  std::vector<Control*> controls;
  for (Component* component : components_)
    if (auto* control = dynamic_cast<Control*>(component)) controls.push_back(control);
  return controls;
}

void Form::SetCaption(std::string captionUtf8) {
  if (captionUtf8 == caption_) return;
  caption_ = std::move(captionUtf8);
  if (peer_) peer_->Changed(Property::Caption, -1);
}

void Form::SetIcon(IconHandle icon) {
  if (icon == icon_) return;
  icon_ = icon;
  if (peer_) peer_->Changed(Property::Icon, -1);
}

void Form::SetFont(FontSpec font) {
  if (font == font_) return;
  font_ = std::move(font);
  if (peer_) peer_->Changed(Property::Font, -1);
}

void Form::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                     std::int32_t height) {
  width = std::max({width, minWidth_, 0});
  height = std::max({height, minHeight_, 0});
  const Rect bounds{left, top, left + width, top + height};
  if (bounds == bounds_) return;
  // Read before bounds_ changes, since without a report the client size is computed from it: 596
  // by 404 less a frame of 8 and 34 is 588 by 370. A pure move leaves it equal and raises nothing.
  const std::int32_t oldClientWidth = ClientWidth();
  const std::int32_t oldClientHeight = ClientHeight();
  bounds_ = bounds;
  if (peer_) {
    peer_->Changed(Property::Bounds, -1);  // the peer's size report raises OnResize
    return;
  }
  RaiseResizeIfClientChanged(oldClientWidth, oldClientHeight);
}

std::int32_t Form::ClientWidth() const {
  if (reportedClientWidth_ >= 0) return reportedClientWidth_;
  return std::max(0, Width() - frameWidth_);
}

std::int32_t Form::ClientHeight() const {
  if (reportedClientHeight_ >= 0) return reportedClientHeight_;
  return std::max(0, Height() - frameHeight_);
}

void Form::SetFrameSize(std::int32_t horizontal, std::int32_t vertical) {
  // A setting of the test's desktop, not a resize of the window: no OnResize.
  frameWidth_ = horizontal;
  frameHeight_ = vertical;
}

void Form::RaiseResizeIfClientChanged(std::int32_t oldClientWidth, std::int32_t oldClientHeight) {
  if (ClientWidth() == oldClientWidth && ClientHeight() == oldClientHeight) return;
  if (OnResize) OnResize();
}

void Form::SetMinSize(std::int32_t width, std::int32_t height) {
  if (width == minWidth_ && height == minHeight_) return;
  minWidth_ = width;
  minHeight_ = height;
  if (peer_) peer_->Changed(Property::Constraints, -1);
  // SetBounds itself raises the size, so the current one is passed: width 596 with a minimum of
  // 640 becomes 640.
  if (Width() < minWidth_ || Height() < minHeight_) SetBounds(Left(), Top(), Width(), Height());
}

void Form::SetCenteredOnScreen(bool centred) {
  if (centred == centred_) return;
  centred_ = centred;
  if (peer_) peer_->Changed(Property::Position, -1);
}

void Form::SetKeyPreview(bool preview) {
  if (preview == keyPreview_) return;
  keyPreview_ = preview;
  if (peer_) peer_->Changed(Property::KeyPreview, -1);
}

bool Form::Close() {
  bool canClose = true;
  // Without a handler the close is granted; a refusal returns before any state of the form is
  // touched.
  if (OnCloseQuery) OnCloseQuery(canClose);
  if (!canClose) return false;
  visible_ = false;
  if (peer_) peer_->Close();
  if (application_ && application_->MainForm() == this) application_->Terminate();
  return true;
}

void Form::Show() {
  if (ownerForm_) {
    if (!application_) application_ = ownerForm_->application_;
    // A form with a factory of its own keeps it; otherwise the owner's pending peers are made
    // first, then this form's.
    if (!factory_ && ownerForm_->factory_) {
      ownerForm_->CreatePendingPeers();
      CreateHandle(*ownerForm_->factory_);
    }
  }
  CreatePendingPeers();
  visible_ = true;
  if (peer_) {
    peer_->Show();
    return;
  }
  if (shownOnce_) return;
  // Set before the handlers run, so one that calls Show() does not start the sequence again.
  shownOnce_ = true;
  // What the system sends a window that is shown for the first time: its size, then activation.
  Dispatch([this] {
    if (OnResize) OnResize();
  });
  // A dispatch of its own, so an error from OnResize that the application's dispatch has dealt
  // with does not stop OnActivate.
  Dispatch([this] {
    if (OnActivate) OnActivate();
  });
}

WindowHandle Form::Handle() {
  CreatePendingPeers();
  return peer_ ? peer_->Handle() : 0;
}

void Form::AttachPeer(std::unique_ptr<FormPeer> peer) { peer_ = std::move(peer); }

void Form::CreateHandle(PeerFactory& factory) {
  // Stored first, as CreatePendingPeers does nothing without it. A peer attached by hand is kept.
  factory_ = &factory;
  if (!peer_) peer_ = factory.CreatePeer(*this);
  CreatePendingPeers();
}

void Form::CreatePendingPeers() {
  if (!factory_) return;
  // Creating a peer adds no component, but copying keeps the walk safe whatever a factory does.
  const std::vector<Component*> components = components_;
  // HasPeer is asked at each step, as creating one control's peer can create that of its window
  // parent further down the list.
  for (Component* component : components)
    if (!component->HasPeer()) component->CreatePeer(*factory_);
}

void Form::UserResized(Rect outerBounds, std::int32_t clientWidth, std::int32_t clientHeight) {
  // Compared before the new values are stored. A move reports the same client size, so bounds_
  // follows without OnResize.
  const bool changed = !sizeReported_ || clientWidth != reportedClientWidth_ ||
                       clientHeight != reportedClientHeight_;
  bounds_ = outerBounds;
  reportedClientWidth_ = clientWidth;
  reportedClientHeight_ = clientHeight;
  sizeReported_ = true;
  if (!changed) return;
  Dispatch([this] {
    if (OnResize) OnResize();
  });
}

void Form::UserActivated() {
  Dispatch([this] {
    if (OnActivate) OnActivate();
  });
}

char Form::UserKeyPress(char key) {
  bool completed = false;
  Dispatch([&] {
    if (OnKeyPress) OnKeyPress(key);
    completed = true;
  });
  return completed ? key : '\0';
}

bool Form::UserCloseRequested() {
  bool granted = false;
  // An exception from OnCloseQuery leaves granted false, so the request counts as refused.
  Dispatch([&] { granted = Close(); });
  return granted;
}

void Form::UserDpiChanged(std::int32_t dpi, Rect suggested) {
  Dispatch([&] {
    if (OnDpiChanged) OnDpiChanged(dpi, suggested);
  });
}

bool Form::UserQueryEndSession() {
  if (!OnQueryEndSession) return UserCloseRequested();
  Dispatch([this] { OnQueryEndSession(); });
  // The answer stays yes even when the handler failed and the dispatch dealt with the error.
  return true;
}

void Form::UserEndSession(bool ending) {
  Dispatch([&] {
    if (OnEndSession) OnEndSession(ending);
  });
}

MessageOutcome Form::UserMessage(std::uint32_t message, std::uintptr_t wParam,
                                 std::intptr_t lParam) {
  if (!messages_.Has(message)) return MessageOutcome::NotHandled;
  MessageOutcome outcome = MessageOutcome::Handled;
  Dispatch([&] { outcome = messages_.Handle(message, wParam, lParam); });
  return outcome;
}

void Form::Dispatch(const std::function<void()>& action) const {
  // Without an application, an exception from the action goes straight to the caller.
  if (application_)
    application_->Dispatch(action);
  else
    action();
}

}  // namespace ostrel::toolkit
