// Ostrel's entry: the real platform and the native toolkit under the main window, then the
// message loop.
#include <memory>

#include "platform/win32/win32_platform.h"
#include "shell/gest.h"
#include "shell/version.h"
#include "toolkit/application.h"
#include "toolkit/win32/message_pump.h"
#include "toolkit/win32/win32_peer_factory.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // Every modal loop pumps with the message loop's own key handling.
  ostrel::toolkit::win32::WindowMessagePump pump;
  ostrel::platform::win32::Win32Platform system(pump);
  ostrel::platform::Platform services = system.Bundle();

  ostrel::toolkit::win32::Win32PeerFactory factory(instance);
  ostrel::toolkit::Application application(services.shell, pump, &factory);
  application.SetTitle(std::string(ostrel::shell::ApplicationTitle));
  const auto icon = reinterpret_cast<ostrel::platform::IconHandle>(
      LoadIconW(instance, MAKEINTRESOURCEW(1)));
  application.SetIcon(icon);

  // The form holds the gesture table: it lives on the heap, not on the entry's stack.
  auto form = std::make_unique<ostrel::shell::TForm1>(services, icon);
  application.CreateForm(*form);
  application.Run();
  return 0;
}
