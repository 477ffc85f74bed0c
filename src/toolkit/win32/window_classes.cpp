#include "toolkit/win32/window_classes.h"

namespace ostrel::toolkit::win32 {

namespace {

void Register(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, UINT style,
              HBRUSH background) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = style;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);  // fails harmlessly when a second factory registers again
}

}  // namespace

void RegisterWindowClasses(HINSTANCE instance, WNDPROC applicationProcedure, WNDPROC formProcedure,
                           WNDPROC timerProcedure) {
  Register(instance, kApplicationClass, applicationProcedure, 0, nullptr);
  Register(instance, kFormClass, formProcedure, CS_DBLCLKS,
           reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
  // The image peer paints every pixel itself and subclasses the window like any control.
  Register(instance, kImageClass, DefWindowProcW, CS_DBLCLKS, nullptr);
  Register(instance, kTimerClass, timerProcedure, 0, nullptr);
}

}  // namespace ostrel::toolkit::win32
