#pragma once
// The preview image: a control that shows a bitmap at its top-left corner, unscaled, and reports
// mouse releases and double-clicks (Control's OnMouseUp and OnDblClick).
#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "toolkit/control.h"

namespace ostrel::toolkit {

class Image : public Control {
 public:
  Image();
  explicit Image(Container& parent);
  ~Image() override;

  // The picture. Until it is given a size, the first Canvas() access sizes it to the control
  // (white), as the program expects a drawing surface of the image's size.
  toolkit::Bitmap& Picture() { return bitmap_; }
  const toolkit::Bitmap& Picture() const { return bitmap_; }
  toolkit::Canvas& Canvas();

 protected:
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

 private:
  void HookBitmap();
  toolkit::Bitmap bitmap_;
  toolkit::Canvas canvas_{bitmap_};
};

}  // namespace ostrel::toolkit
