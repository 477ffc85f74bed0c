// Ostrel's entry: the single-instance test before anything else, then the real platform and the
// native toolkit under the main window, and the message loop.
#include "platform/win32/win32_kernel.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_window_system.h"
#include "shell/application_start.h"
#include "shell/single_instance.h"
#include "toolkit/win32/message_pump.h"
#include "toolkit/win32/win32_peer_factory.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // A second start ends here, before the companion libraries are loaded or any window exists,
  // once the running instance has shown its window.
  {
    ostrel::platform::win32::Win32Kernel kernel;
    ostrel::platform::win32::Win32WindowSystem windows;
    ostrel::shell::EndUnlessAlone(kernel, windows);
  }
  // Every modal loop pumps with the message loop's own key handling.
  ostrel::toolkit::win32::WindowMessagePump pump;
  ostrel::platform::win32::Win32Platform system(pump);
  ostrel::platform::Platform services = system.Bundle();
  ostrel::toolkit::win32::Win32PeerFactory factory(instance);
  const auto icon = reinterpret_cast<ostrel::platform::IconHandle>(
      LoadIconW(instance, MAKEINTRESOURCEW(1)));
  ostrel::shell::RunApplication(services, &factory, icon);
  return 0;
}
