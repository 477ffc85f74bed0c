/*
 * Shows a bitmap and asks the peer to repaint whenever the bitmap reports a change.
 */
#include "toolkit/image.h"

namespace ostrel::toolkit {

Image::Image() { HookBitmap(); }

Image::Image(Container& parent) : Control(parent) { HookBitmap(); }

Image::~Image() {
  // The hook captures this, so it is cut before the control goes away.
  bitmap_.OnChange = nullptr;
  DestroyPeer();
}

void Image::HookBitmap() {
  bitmap_.OnChange = [this] { Push(Property::Picture); };
}

toolkit::Canvas& Image::Canvas() {
  if (bitmap_.Empty()) bitmap_.SetSize(Width(), Height());
  return canvas_;
}

std::unique_ptr<ControlPeer> Image::MakePeer(PeerFactory& factory) {
  return factory.CreatePeer(*this);
}

}  // namespace ostrel::toolkit
