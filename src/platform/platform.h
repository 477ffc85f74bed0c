#pragma once
// The system services the program calls, grouped by concern. Two implementations exist: the real
// calls (platform/win32) and a simulated desktop in virtual time (platform/sim) that the tests run on.
// Nothing here includes <windows.h>; handles are opaque numbers, 0 meaning none. Show commands,
// styles, flags and message numbers are the system's own, as platform/winapi_numbers.h names them.
//
// Texts: names marked Utf8 are the program's own texts (shown through the wide API); every other
// std::string is 8-bit user data in the system code page, handed on byte for byte.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/screen_geometry.h"

namespace ostrel::platform {

using geometry::Point;
using geometry::Rect;
using WindowHandle = std::uintptr_t;
using IconHandle = std::uintptr_t;
using DropHandle = std::uintptr_t;

// Cursor position and the primary screen.
class CursorAndScreen {
 public:
  virtual ~CursorAndScreen() = default;
  virtual Point GetCursorPos() = 0;
  virtual void SetCursorPos(Point position) = 0;
  virtual std::int32_t ScreenWidth() = 0;
  virtual std::int32_t ScreenHeight() = 0;
};

// Tick count and sleep. In the simulated desktop only Sleep and WaitForMessage move time on.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint32_t GetTickCount() = 0;
  virtual void Sleep(std::uint32_t milliseconds) = 0;
  // Sleeps up to `milliseconds`, ending early when a message arrives for the thread
  // (MsgWaitForMultipleObjects on no handles, QS_ALLINPUT); true when one did. Handles nothing.
  virtual bool WaitForMessage(std::uint32_t milliseconds) = 0;
};

// Runs every message (or scripted event) that is due, then returns. Handlers run nested inside.
class MessagePump {
 public:
  virtual ~MessagePump() = default;
  virtual void ProcessMessages() = 0;
};

// Foreground windows, window queries and styles, synthetic mouse input and the keys' state, the
// layered alpha, the system menu and the drop target registration.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  virtual WindowHandle GetForegroundWindow() = 0;
  virtual bool SetForegroundWindow(WindowHandle window) = 0;
  virtual WindowHandle GetDesktopWindow() = 0;
  virtual Rect GetWindowRect(WindowHandle window) = 0;           // all zero when it fails
  virtual std::uint32_t GetWindowExStyle(WindowHandle window) = 0;
  virtual void SetWindowExStyle(WindowHandle window, std::uint32_t exStyle) = 0;
  virtual void ShowWindow(WindowHandle window, int showCommand) = 0;
  virtual bool IsWindowVisible(WindowHandle window) = 0;
  // mouse_event with no movement and no data.
  virtual void MouseEvent(std::uint32_t flags) = 0;
  // GetAsyncKeyState: the key is down now, whichever window has the keyboard.
  virtual bool KeyDown(std::uint32_t virtualKey) = 0;
  // Looks SetLayeredWindowAttributes up in user32 at run time; false when it is not there.
  virtual bool LoadLayeredAlpha() = 0;
  // SetLayeredWindowAttributes(window, colour key 0, alpha, LWA_ALPHA); needs LoadLayeredAlpha.
  virtual void SetLayeredAlpha(WindowHandle window, std::uint8_t alpha) = 0;
  // DeleteMenu on the window's system menu.
  virtual void DeleteSystemMenuItem(WindowHandle window, std::uint32_t item, std::uint32_t flags) = 0;
  virtual void DragAcceptFiles(WindowHandle window, bool accept) = 0;
  virtual IconHandle LoadQuestionIcon() = 0;                     // LoadIcon(0, IDI_QUESTION)
  // RegisterWindowMessageA: the number of a message that windows of every program agree on by
  // name ("TaskbarCreated"); the same name gives the same number.
  virtual std::uint32_t RegisterWindowMessage(const std::string& name) = 0;
  // The file name of the program ("notepad.exe", as the task manager shows it) whose top-level
  // window holds the screen point; nothing when no window is there or its process cannot be read.
  virtual std::optional<std::string> ProgramAt(Point point) = 0;
  // Waits for the user's next left click anywhere on the screen, handling messages meanwhile; the
  // click reaches no window. Its screen point, or nothing when the user pressed Esc instead.
  virtual std::optional<Point> PickPoint() = 0;
  // Sends the message to every unowned top-level window, hidden ones too, and returns once they
  // have handled it (a hung window is skipped); any process that handles it may then bring its
  // window to the front.
  virtual void BroadcastMessage(std::uint32_t message) = 0;
  // The dots per inch of the window's monitor (GetDpiForWindow where the system has it, else the
  // screen's); 96 is the scale of 100 %.
  virtual std::int32_t GetDpiForWindow(WindowHandle window) = 0;
};

// The shell: opening commands, message boxes, the notification-area icon, dropped files.
class ShellServices {
 public:
  virtual ~ShellServices() = default;
  // ShellExecuteA; a null pointer stands for a missing argument.
  virtual std::intptr_t ShellExecute(WindowHandle owner, const char* verb, const char* file,
                                     const char* parameters, const char* directory,
                                     int showCommand) = 0;
  // MessageBox through the wide API. No caption: the system's default caption.
  virtual int MessageBox(WindowHandle owner, const std::string& textUtf8,
                         const std::optional<std::string>& captionUtf8, std::uint32_t style) = 0;
  // Shell_NotifyIconA with the 88-byte record that TrayData describes.
  struct TrayData {
    WindowHandle window = 0;
    std::uint32_t id = 0;
    std::uint32_t flags = 0;
    std::uint32_t callbackMessage = 0;
    IconHandle icon = 0;
    std::string tip;  // at most 63 bytes are sent
  };
  virtual bool NotifyIcon(std::uint32_t operation, const TrayData& data) = 0;
  // DragQueryFileA / DragQueryPoint / DragFinish for a WM_DROPFILES drop.
  virtual std::uint32_t DroppedFileCount(DropHandle drop) = 0;
  // The length of a dropped file's path, without its terminating zero.
  virtual std::size_t DroppedFileLength(DropHandle drop, std::uint32_t index) = 0;
  virtual std::string DroppedFile(DropHandle drop, std::uint32_t index, std::size_t bufferSize) = 0;
  virtual Point DropPoint(DropHandle drop) = 0;
  virtual void FinishDrop(DropHandle drop) = 0;
  // The common open-file dialog; nullopt when the user cancels.
  struct OpenFileRequest {
    WindowHandle owner = 0;
    std::string filter;        // "Name|pattern|Name|pattern", as the toolkit writes it
    std::uint32_t filterIndex = 1;
    std::string initialDirectory;
    std::uint32_t flags = 0;   // OFN_* flags
  };
  virtual std::optional<std::string> OpenFileDialog(const OpenFileRequest& request) = 0;
};

// Values under HKEY_CURRENT_USER. A key is a path below that root, with or without one leading
// backslash ("\Software\Microsoft\..."); key and value names are matched regardless of case.
class Registry {
 public:
  virtual ~Registry() = default;
  // Opens the key without creating it.
  virtual bool ValueExists(const std::string& key, const std::string& name) = 0;
  // Opens the key, creating it when missing; false when the write is refused. The data is UTF-8
  // and stored as UTF-16 (RegSetValueExW), so that a path outside the code page stays whole.
  virtual bool WriteString(const std::string& key, const std::string& name,
                           const std::string& dataUtf8) = 0;
  // Opens the key, creating it when missing, and deletes the value; the result is not reported.
  virtual void DeleteValue(const std::string& key, const std::string& name) = 0;
};

// Process-level services: the instance event, shared memory, version, paths, exit.
class Kernel {
 public:
  virtual ~Kernel() = default;
  // Creates or opens the auto-reset event (initially signalled) and waits on it; true when this
  // process now holds it.
  virtual bool AcquireInstanceEvent(const std::string& name, std::uint32_t timeoutMilliseconds) = 0;
  // A named block of shared memory in the paging file, mapped writable for the life of the
  // process; nullptr when it cannot be created or mapped. A new block is all zero.
  virtual std::uint8_t* CreateSharedBlock(const std::string& name, std::size_t size) = 0;
  virtual std::uint32_t MajorVersion() = 0;                      // GetVersionExA
  // The program's full file name, whatever characters its folder names hold (an 8-bit name in
  // the code page cannot spell every folder, so the program has no other).
  virtual std::filesystem::path ModulePath() = 0;
  // SetCurrentDirectoryW.
  virtual bool SetCurrentDirectory(const std::filesystem::path& path) = 0;
  // Ends the process at once. The simulated desktop records the call and throws ProcessExit.
  [[noreturn]] virtual void ExitProcess(std::uint32_t exitCode) = 0;
};

// The companion libraries, loaded by full path from the program's directory.
class HookLibrary {
 public:
  virtual ~HookLibrary() = default;
  virtual void InstallHook() = 0;
  virtual void UnInstallHook() = 0;
  virtual void UnInstallHookKB() = 0;
};

class ScriptParser {
 public:
  virtual ~ScriptParser() = default;
  virtual bool Available() = 0;
  // The whole command, "*" included; false is a parse failure (also when the parser is missing).
  virtual bool ParseScript(const std::string& command) = 0;
};

// Every service the program uses, as one bundle of references.
struct Platform {
  CursorAndScreen& cursor;
  Clock& clock;
  MessagePump& pump;
  WindowSystem& windows;
  ShellServices& shell;
  Registry& registry;
  Kernel& kernel;
  HookLibrary& hooks;
  ScriptParser& parser;
};

// Thrown by the simulated desktop's ExitProcess, so that a test sees where the process ended.
struct ProcessExit {
  std::uint32_t exitCode = 0;
};

}  // namespace ostrel::platform
