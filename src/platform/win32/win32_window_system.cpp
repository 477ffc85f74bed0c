/*
 * Puts the WindowSystem interface on top of user32 and shell32. Most methods turn the platform's
 * handle into an HWND, make one system call and turn the answer back into platform types, keeping
 * no state between calls. Two functions are looked up by name at run time: the layered alpha needs
 * LoadLayeredAlpha to have succeeded first, while the DPI lookup happens by itself at its first
 * use. ProgramAt and PickPoint pass their work on to the window_program functions.
 */
#include "platform/win32/win32_window_system.h"

#include "platform/win32/window_program.h"
#include "platform/win32/windows_api.h"

namespace ostrel::platform::win32 {
namespace {

using SetLayeredWindowAttributesFunction = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
constexpr DWORD kLayeredAlphaFlag = 0x2;  // LWA_ALPHA

HWND Window(WindowHandle window) { return reinterpret_cast<HWND>(window); }
WindowHandle Handle(HWND window) { return reinterpret_cast<WindowHandle>(window); }

}  // namespace

WindowHandle Win32WindowSystem::GetForegroundWindow() { return Handle(::GetForegroundWindow()); }

// The system may refuse the switch, and false reports that.
bool Win32WindowSystem::SetForegroundWindow(WindowHandle window) {
  return ::SetForegroundWindow(Window(window)) != FALSE;
}

WindowHandle Win32WindowSystem::GetDesktopWindow() { return Handle(::GetDesktopWindow()); }

// A window that is gone gives a default Rect, so the caller gets no separate sign of failure.
Rect Win32WindowSystem::GetWindowRect(WindowHandle window) {
  RECT rect{};
  if (!::GetWindowRect(Window(window), &rect)) return Rect{};
  return Rect{rect.left, rect.top, rect.right, rect.bottom};
}

// Zero can mean a failed call as well as a window without extended styles.
std::uint32_t Win32WindowSystem::GetWindowExStyle(WindowHandle window) {
  return static_cast<std::uint32_t>(::GetWindowLongA(Window(window), GWL_EXSTYLE));
}

void Win32WindowSystem::SetWindowExStyle(WindowHandle window, std::uint32_t exStyle) {
  ::SetWindowLongA(Window(window), GWL_EXSTYLE, static_cast<LONG>(exStyle));
}

void Win32WindowSystem::ShowWindow(WindowHandle window, int showCommand) {
  ::ShowWindow(Window(window), showCommand);
}

bool Win32WindowSystem::IsWindowVisible(WindowHandle window) {
  return ::IsWindowVisible(Window(window)) != FALSE;
}

// Movement and data are zero, so a button flag acts where the pointer stands.
void Win32WindowSystem::MouseEvent(std::uint32_t flags) { ::mouse_event(flags, 0, 0, 0, 0); }

bool Win32WindowSystem::KeyDown(std::uint32_t virtualKey) {
  // Only the top bit tells that the key is down now: 0x8001 counts as down, 0x0001 does not.
  return (::GetAsyncKeyState(static_cast<int>(virtualKey)) & 0x8000) != 0;
}

bool Win32WindowSystem::LoadLayeredAlpha() {
  const HMODULE user32 = ::GetModuleHandleA("user32.dll");
  if (user32 == nullptr) return false;
  setLayeredWindowAttributes_ =
      reinterpret_cast<void (*)()>(::GetProcAddress(user32, "SetLayeredWindowAttributes"));
  return setLayeredWindowAttributes_ != nullptr;
}

void Win32WindowSystem::SetLayeredAlpha(WindowHandle window, std::uint8_t alpha) {
  if (setLayeredWindowAttributes_ == nullptr) return;
  // The pointer must get its real type and calling convention back before the call.
  const auto setAttributes =
      reinterpret_cast<SetLayeredWindowAttributesFunction>(setLayeredWindowAttributes_);
  // The colour key 0 is ignored because only the alpha flag is passed; 255 is opaque, 0 invisible.
  setAttributes(Window(window), 0, alpha, kLayeredAlphaFlag);
}

// FALSE asks for the window's own copy of the menu; TRUE would reset it to the default.
void Win32WindowSystem::DeleteSystemMenuItem(WindowHandle window, std::uint32_t item,
                                             std::uint32_t flags) {
  ::DeleteMenu(::GetSystemMenu(Window(window), FALSE), item, flags);
}

void Win32WindowSystem::DragAcceptFiles(WindowHandle window, bool accept) {
  ::DragAcceptFiles(Window(window), accept ? TRUE : FALSE);
}

IconHandle Win32WindowSystem::LoadQuestionIcon() {
  return reinterpret_cast<IconHandle>(::LoadIconA(nullptr, IDI_QUESTION));
}

std::uint32_t Win32WindowSystem::RegisterWindowMessage(const std::string& name) {
  return ::RegisterWindowMessageA(name.c_str());
}

std::optional<std::string> Win32WindowSystem::ProgramAt(Point point) { return ProgramAtPoint(point); }

std::optional<Point> Win32WindowSystem::PickPoint() { return PickScreenPoint(); }

std::int32_t Win32WindowSystem::GetDpiForWindow(WindowHandle window) {
  using DpiForWindow = UINT(WINAPI*)(HWND);
  static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
  // A zero answer, as for an invalid window, falls through to the screen's value, and 96 is the
  // last resort.
  if (dpiForWindow)
    if (const UINT dpi = dpiForWindow(reinterpret_cast<HWND>(window)); dpi > 0)
      return static_cast<std::int32_t>(dpi);
  HDC screen = ::GetDC(nullptr);
  const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen) ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

void Win32WindowSystem::BroadcastMessage(std::uint32_t message) {
  // The process that started last may hand the foreground on: the user's start was here.
  ::AllowSetForegroundWindow(ASFW_ANY);
  // The timeout holds for each window in turn, so several slow ones can add up to more than five
  // seconds.
  DWORD_PTR result = 0;
  ::SendMessageTimeoutA(HWND_BROADCAST, message, 0, 0, SMTO_ABORTIFHUNG | SMTO_NORMAL, 5000, &result);
}

}  // namespace ostrel::platform::win32
