/*
 * Keeps the caption and pushes it to the peer only when it differs from the stored one.
 */
#include "toolkit/button.h"

namespace ostrel::toolkit {

void Button::SetCaption(std::string captionUtf8) {
  if (captionUtf8 == caption_) return;
  caption_ = std::move(captionUtf8);
  Push(Property::Caption);
}

std::unique_ptr<ControlPeer> Button::MakePeer(PeerFactory& factory) {
  return factory.CreatePeer(*this);
}

}  // namespace ostrel::toolkit
