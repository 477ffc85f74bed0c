#pragma once
// Foreground windows, window queries and styles, synthetic mouse input, the layered alpha, the
// system menu and the drop target registration, through user32 and shell32.
#include "platform/platform.h"

namespace ostrel::platform::win32 {

class Win32WindowSystem final : public WindowSystem {
 public:
  WindowHandle GetForegroundWindow() override;
  bool SetForegroundWindow(WindowHandle window) override;
  WindowHandle GetDesktopWindow() override;
  Rect GetWindowRect(WindowHandle window) override;
  std::uint32_t GetWindowExStyle(WindowHandle window) override;  // GetWindowLongA(GWL_EXSTYLE)
  void SetWindowExStyle(WindowHandle window, std::uint32_t exStyle) override;  // SetWindowLongA
  void ShowWindow(WindowHandle window, int showCommand) override;
  bool IsWindowVisible(WindowHandle window) override;
  void MouseEvent(std::uint32_t flags) override;
  bool KeyDown(std::uint32_t virtualKey) override;
  // SetLayeredWindowAttributes does not exist before Windows 2000, so it is looked up by name.
  bool LoadLayeredAlpha() override;
  // Does nothing until LoadLayeredAlpha has found the function.
  void SetLayeredAlpha(WindowHandle window, std::uint8_t alpha) override;
  void DeleteSystemMenuItem(WindowHandle window, std::uint32_t item, std::uint32_t flags) override;
  void DragAcceptFiles(WindowHandle window, bool accept) override;
  IconHandle LoadQuestionIcon() override;
  std::uint32_t RegisterWindowMessage(const std::string& name) override;
  std::optional<std::string> ProgramAt(Point point) override;
  std::optional<Point> PickPoint() override;
  // AllowSetForegroundWindow(ASFW_ANY), then SendMessageTimeoutA(HWND_BROADCAST, ...).
  void BroadcastMessage(std::uint32_t message) override;
  // GetDpiForWindow is looked up in user32 (Windows 10 1607 and later); before, the screen's
  // LOGPIXELSY.
  std::int32_t GetDpiForWindow(WindowHandle window) override;

 private:
  void (*setLayeredWindowAttributes_)() = nullptr;  // the real type is known to the source only
};

}  // namespace ostrel::platform::win32
