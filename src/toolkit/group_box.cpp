/*
 * A captioned container control that passes caption changes to its peer and can have that peer
 * created on demand.
 */
#include "toolkit/group_box.h"

#include "toolkit/form.h"

namespace ostrel::toolkit {

GroupBox::~GroupBox() {
  // The children's windows live in this one's; they go first.
  for (Control* child : Children()) child->DestroyPeer();
}

void GroupBox::SetCaption(std::string captionUtf8) {
  if (captionUtf8 == caption_) return;
  caption_ = std::move(captionUtf8);
  Push(Property::Caption);
}

void GroupBox::EnsureContainerPeer() {
  // Without an owner form, or with a form that has no factory, nothing is created and the box
  // stays plain memory.
  if (Form* form = Owner())
    if (PeerFactory* factory = form->GetPeerFactory()) CreatePeer(*factory);
}

std::unique_ptr<ControlPeer> GroupBox::MakePeer(PeerFactory& factory) {
  return factory.CreatePeer(*this);
}

}  // namespace ostrel::toolkit
