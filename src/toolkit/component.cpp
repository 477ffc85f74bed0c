/*
 * Ties a component to its owner form by registering it on construction and unregistering it on
 * destruction. Without an owner, events run directly.
 */
#include "toolkit/component.h"

#include "toolkit/form.h"

namespace ostrel::toolkit {

Component::Component(Form* owner) : owner_(owner) {
  if (owner_) owner_->Register(this);
}

Component::~Component() {
  if (owner_) owner_->Unregister(this);
}

void Component::SetOwner(Form* owner) {
  if (owner == owner_) return;
  // Must come first, while owner_ still names the form being left.
  DestroyPeer();
  if (owner_) owner_->Unregister(this);
  owner_ = owner;
  if (owner_) owner_->Register(this);
}

Application* Component::OwnerApplication() const {
  return owner_ ? owner_->GetApplication() : nullptr;
}

void Component::DispatchUserEvent(const std::function<void()>& action) const {
  if (owner_)
    owner_->Dispatch(action);
  else
    action();
}

}  // namespace ostrel::toolkit
