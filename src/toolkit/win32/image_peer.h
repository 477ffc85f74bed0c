#pragma once
// The preview image: a window of class "OstrelImage" that copies the toolkit's 32-bit bitmap to
// the screen at its top-left corner, unscaled, and reports mouse buttons and double-clicks. The
// program draws into the bitmap; painting here only copies it.
#include "toolkit/image.h"
#include "toolkit/win32/control_window.h"

namespace ostrel::toolkit::win32 {

class ImagePeer final : public ControlWindow {
 public:
  ImagePeer(Image& image, HINSTANCE instance);

 private:
  void ApplyProperty(Property property, std::int32_t index) override;
  std::optional<LRESULT> OnMessage(HWND window, UINT message, WPARAM wParam,
                                   LPARAM lParam) override;
  void OnPaint();
  Image& image_;
};

}  // namespace ostrel::toolkit::win32
