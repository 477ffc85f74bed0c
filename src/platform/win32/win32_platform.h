#pragma once
// The real platform: every service of the running Windows system, and the companion libraries
// loaded from the program's own directory.
#include <string>

#include "platform/platform.h"
#include "platform/win32/loaded_hook_library.h"
#include "platform/win32/loaded_script_parser.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_cursor_and_screen.h"
#include "platform/win32/win32_kernel.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_shell_services.h"
#include "platform/win32/win32_window_system.h"

namespace ostrel::platform::win32 {

class Win32Platform {
 public:
  // Loads Kelvo.dll and parser.dll from the directory of the running program. pump is the window
  // toolkit's, so that every loop handles the queued messages as the message loop does.
  explicit Win32Platform(MessagePump& pump);
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  Platform Bundle();

 private:
  Win32CursorAndScreen cursor_;
  Win32Clock clock_;
  MessagePump& pump_;
  Win32WindowSystem windows_;
  Win32ShellServices shell_;
  Win32Registry registry_;
  Win32Kernel kernel_;
  LoadedHookLibrary hooks_;
  LoadedScriptParser parser_;
};

}  // namespace ostrel::platform::win32
