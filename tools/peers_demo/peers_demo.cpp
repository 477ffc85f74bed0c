// peers_demo: a window with one control of every kind, made through the portable toolkit and the
// Win32 peers, for checking the peers by eye under Wine. Every event the peers report is written
// to the log file named on the command line (default: peers_demo.log in the current directory).
//   peers_demo.exe [--hide-on-activate] [log file]
// It carries the main window's class and control IDs, so tests/e2e/win32's uiprobe reads it as it
// reads the program. Under Wine, in a virtual desktop on an Xvfb display of your own:
//   wine explorer /desktop=peers,1024x768 peers_demo.exe 'C:\peers.log'
#include <string>

#include "demo_form.h"
#include "event_log.h"
#include "platform/win32/win32_shell_services.h"
#include "platform/win32/win32_window_system.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/message_pump.h"
#include "toolkit/win32/win32_peer_factory.h"
#include "toolkit/win32/windows_api.h"

namespace {

// The face and height of the font the system gave a control: which font a name such as
// "MS Sans Serif" really stands for differs between systems.
std::string FontOf(HWND control) {
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  HDC dc = GetDC(control);
  HGDIOBJ previous = SelectObject(dc, font);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  char faceUtf8[4 * LF_FACESIZE] = {};
  WideCharToMultiByte(CP_UTF8, 0, face, -1, faceUtf8, sizeof faceUtf8, nullptr, nullptr);
  return std::string(faceUtf8) + " height " + std::to_string(metrics.tmHeight);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  using namespace ostrel;
  std::string arguments = commandLine ? commandLine : "";
  const std::string hideOption = "--hide-on-activate";
  const bool hideOnActivate = arguments.rfind(hideOption, 0) == 0;
  if (hideOnActivate) arguments.erase(0, arguments.find_first_not_of(' ', hideOption.size()));
  const std::string logPath =
      arguments.empty() || arguments == hideOption ? std::string("peers_demo.log") : arguments;
  toolkit::win32::demo::EventLog log(logPath);

  platform::win32::Win32ShellServices shell;
  toolkit::win32::WindowMessagePump pump;
  platform::win32::Win32WindowSystem windows;
  toolkit::win32::Win32PeerFactory factory(instance);
  toolkit::Application application(shell, pump, &factory);
  application.SetTitle("Ostrel peers demo");
  application.SetIcon(reinterpret_cast<toolkit::IconHandle>(
      LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION))));

  toolkit::win32::demo::DemoForm form(application, shell, windows, log, hideOnActivate);
  application.CreateForm(form);
  log.Write("font " + FontOf(GetWindow(reinterpret_cast<HWND>(form.Handle()), GW_CHILD)));
  application.Run();
  log.Write("end");
  return 0;
}
