#include "toolkit/win32/image_peer.h"

#include "toolkit/win32/window_classes.h"

namespace ostrel::toolkit::win32 {

ImagePeer::ImagePeer(Image& image, HINSTANCE instance)
    : ControlWindow(image, instance), image_(image) {
  Create(kImageClass, 0, 0, L"");
}

void ImagePeer::ApplyProperty(Property property, std::int32_t) {
  if (property == Property::Picture || property == Property::Bounds)
    InvalidateRect(Window(), nullptr, FALSE);
}

std::optional<LRESULT> ImagePeer::OnMessage(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  if (window != Window()) return ControlWindow::OnMessage(window, message, wParam, lParam);
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONDOWN:
      // The left button's release reaches the image even when the pointer has left it; the
      // capture ends before the release is reported. It is taken before the double-click's
      // handler runs: that handler (the replay) pumps, and the release comes in meanwhile.
      SetCapture(window);
      // As the toolkit's controls see it: the double-click, then the button going down again.
      if (message == WM_LBUTTONDBLCLK) image_.UserDoubleClicked();
      break;
    case WM_LBUTTONUP:
      if (GetCapture() == window) ReleaseCapture();
      break;
    default:
      break;
  }
  return ControlWindow::OnMessage(window, message, wParam, lParam);
}

void ImagePeer::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(Window(), &paint);
  const Bitmap& picture = image_.Picture();
  const int width = picture.Width();
  const int height = picture.Height();
  if (width > 0 && height > 0) {
    // The pixels are 0x00RRGGBB, rows top-down: a 32-bit top-down DIB as it is.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                      static_cast<UINT>(height), picture.Pixels().data(), &info, DIB_RGB_COLORS);
    ExcludeClipRect(dc, 0, 0, width, height);
  }
  // What the picture does not cover shows the form's face.
  RECT client{};
  GetClientRect(Window(), &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  EndPaint(Window(), &paint);
}

}  // namespace ostrel::toolkit::win32
