/*
 * A text control whose caption setter stores the new text before telling the peer, which reads it
 * back.
 */
#include "toolkit/label.h"

namespace ostrel::toolkit {

void Label::SetCaption(std::string captionUtf8) {
  if (captionUtf8 == caption_) return;
  caption_ = std::move(captionUtf8);
  Push(Property::Caption);
}

std::unique_ptr<ControlPeer> Label::MakePeer(PeerFactory& factory) {
  return factory.CreatePeer(*this);
}

}  // namespace ostrel::toolkit
