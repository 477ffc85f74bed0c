// toolkit_fixture: a small window of the toolkit's own controls for the end-to-end tests of the
// native peers (see fixture_form.h).
//   toolkit_fixture.exe <folder for state.txt and events.txt>
#include <windows.h>

#include <string>

#include "fixture_form.h"
#include "platform/win32/win32_shell_services.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/message_pump.h"
#include "toolkit/win32/win32_peer_factory.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  using namespace ostrel;
  const std::string folder = commandLine && *commandLine ? commandLine : ".";
  platform::win32::Win32ShellServices shell;
  toolkit::win32::WindowMessagePump pump;
  toolkit::win32::Win32PeerFactory factory(instance);
  toolkit::Application application(shell, pump, &factory);
  application.SetTitle("Ostrel toolkit fixture");
  e2e::FixtureForm form(folder);
  application.CreateForm(form);
  application.Run();
  return 0;
}
