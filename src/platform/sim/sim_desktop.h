#pragma once
// The simulated desktop: every platform service in virtual time, for the tests.
//
// - Clock: virtual milliseconds that only Sleep and WaitForMessage move on; GetTickCount is its
//   low 32 bits. Every scripted event stands for a message: WaitForMessage ends at the next
//   event's time when that comes by the end of the wait (at once when one is due already).
// - Cursor: a scripted path (Cursor(), see cursor_path.h) with the program's SetCursorPos on top.
// - Pump: ProcessMessages runs facts.eachPump, then the scripted events that are due (see
//   scripted_events.h). Sleep and WaitForMessage never run events, as a real Sleep or wait
//   handles no messages.
// - Record: calls with an effect, or whose arguments the program must get right, go into the call
//   log under the interface method's name, with their arguments in the interface's order:
//     SetCursorPos(x, y)                      MouseEvent(flags)
//     SetForegroundWindow(window)             SetWindowExStyle(window, exStyle)
//     ShowWindow(window, showCommand)         LoadLayeredAlpha()
//     SetLayeredAlpha(window, alpha)          DeleteSystemMenuItem(window, item, flags)
//     DragAcceptFiles(window, 1 or 0)         FinishDrop(drop)
//     BroadcastMessage(message)
//     ShellExecute(owner, verb, file, parameters, directory, showCommand)  (null for nullptr)
//     MessageBox(owner, text, caption or null, style)
//     NotifyIcon(operation, window, id, flags, callbackMessage, icon, tip as sent: 63 bytes at most)
//     OpenFileDialog(owner, filter, filterIndex, initialDirectory, flags)
//     ValueExists(key, name)   WriteString(key, name, data)   DeleteValue(key, name)
//     AcquireInstanceEvent(name, timeout)     CreateSharedBlock(name, size)
//     MajorVersion()                          (asked once, at start-up)
//     SetCurrentDirectory(path)               ExitProcess(exitCode)
//     PickPoint()
//     InstallHook()   UnInstallHook()   UnInstallHookKB()   ParseScript(command)
//   Pure reads (cursor, tick count, screen size, foreground and desktop window, window rect, style
//   and visibility, the keys' state, DPI, the question icon, registered message numbers, drop queries, module name,
//   parser availability) are not recorded: the polling loops make thousands of them.
// - Facts: the public `facts` member holds what the desktop answers; a test may change it at any
//   time, also from inside an event. The calls that change the desktop update it (ShowWindow,
//   SetForegroundWindow, SetWindowExStyle, SetCurrentDirectory, a chosen file in the dialog).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/call_log.h"
#include "platform/sim/cursor_path.h"
#include "platform/sim/scripted_events.h"

namespace ostrel::platform::sim {

struct DesktopFacts {
  std::int32_t screenWidth = 1024;
  std::int32_t screenHeight = 768;
  std::int32_t dpi = 96;  // every window's

  WindowHandle foregroundWindow = 0;
  WindowHandle desktopWindow = 0x10010;
  std::map<WindowHandle, Rect> windowRects;            // a window not listed has an all-zero rect
  std::map<WindowHandle, std::uint32_t> windowExStyles;  // not listed: 0
  std::set<WindowHandle> visibleWindows;
  // The program of the top-level window over each area of the screen, the first area that holds
  // a point answering ProgramAt; a point in none has no program.
  std::vector<std::pair<Rect, std::string>> programAreas;
  // The user's answer to PickPoint: the point clicked, nullopt for Esc. whilePicking runs first,
  // after the call was recorded, as whileMessageBoxOpen does for a box.
  std::optional<Point> pickedPoint;
  std::function<void()> whilePicking;
  std::set<std::uint32_t> keysDown;                    // virtual-key codes held down now
  bool layeredAlphaAvailable = true;                   // LoadLayeredAlpha's answer
  IconHandle questionIcon = 0x7F02;
  // Runs at the start of every ProcessMessages, before the due events: what time does between
  // two polls of a loop that pumps without sleeping (the fades). It may sleep to move time on.
  std::function<void()> eachPump;

  std::intptr_t shellExecuteResult = 42;               // above 32: success
  int messageBoxAnswer = 1;                            // IDOK; read after whileMessageBoxOpen ran
  // Runs while a box is open, after the box was recorded: what the user (or a message handled in
  // the box's own loop) does meanwhile. It may pump, sleep or change messageBoxAnswer.
  std::function<void()> whileMessageBoxOpen;
  std::optional<std::string> openFileAnswer;           // the chosen file; nullopt: cancelled

  bool registryRefusesWrites = false;                  // WriteString and DeleteValue change nothing
  std::set<std::string> heldEvents;                    // instance events held by another process
  bool sharedBlockFails = false;                       // CreateSharedBlock returns nullptr
  std::uint32_t majorVersion = 6;
  std::string moduleFileName = "C:\\Ostrel\\Ostrel.exe";  // UTF-8
  std::string currentDirectory = "C:\\";

  bool parserAvailable = true;
  // ParseScript's result for each call; without it every script parses. Not asked when the
  // parser is not available (then ParseScript is false).
  std::function<bool(const std::string& command)> parseScript;
};

class SimDesktop final : public CursorAndScreen,
                         public Clock,
                         public MessagePump,
                         public WindowSystem,
                         public ShellServices,
                         public Registry,
                         public Kernel,
                         public HookLibrary,
                         public ScriptParser {
 public:
  explicit SimDesktop(Milliseconds startTime = 0) : now_(startTime) {}
  SimDesktop(const SimDesktop&) = delete;
  SimDesktop& operator=(const SimDesktop&) = delete;

  // Every service, all of them this desktop.
  Platform Bundle();

  DesktopFacts facts;

  // --- Virtual time and the script ---
  Milliseconds Now() const { return now_; }
  CursorPath& Cursor() { return cursor_; }
  void At(Milliseconds time, std::function<void()> action, std::string label = {});
  void After(Milliseconds delay, std::function<void()> action, std::string label = {});
  std::vector<std::string> PendingEvents() const { return events_.PendingLabels(); }
  const std::vector<std::string>& RanEvents() const { return events_.RanLabels(); }

  // --- The record ---
  const std::vector<Call>& Calls() const { return log_.All(); }
  std::vector<Call> CallsNamed(const std::string& name) const { return log_.Named(name); }
  std::vector<std::string> CallNames() const { return log_.Names(); }
  void ClearCalls() { log_.Clear(); }

  // --- Stores the program writes to ---
  // Values under HKEY_CURRENT_USER. Key and value names are matched without regard to ASCII
  // letter case, and one leading backslash of a key is ignored, as the registry does.
  void SetRegistryValue(const std::string& key, const std::string& name, const std::string& data);
  std::optional<std::string> RegistryValue(const std::string& key, const std::string& name) const;
  // The memory of a shared block the program created; empty when there is none of that name.
  std::span<std::uint8_t> SharedBlock(const std::string& name);
  // A drop of files from the shell, for a WM_DROPFILES the test delivers itself.
  DropHandle AddDrop(std::vector<std::string> files, Point point);

  // --- CursorAndScreen ---
  Point GetCursorPos() override;
  // Clamped to the screen, as the system does; the log keeps the position asked for.
  void SetCursorPos(Point position) override;
  std::int32_t ScreenWidth() override { return facts.screenWidth; }
  std::int32_t ScreenHeight() override { return facts.screenHeight; }

  // --- Clock ---
  std::uint32_t GetTickCount() override { return static_cast<std::uint32_t>(now_); }
  void Sleep(std::uint32_t milliseconds) override { now_ += milliseconds; }
  bool WaitForMessage(std::uint32_t milliseconds) override;

  // --- MessagePump ---
  void ProcessMessages() override;

  // --- WindowSystem ---
  WindowHandle GetForegroundWindow() override { return facts.foregroundWindow; }
  bool SetForegroundWindow(WindowHandle window) override;
  WindowHandle GetDesktopWindow() override { return facts.desktopWindow; }
  Rect GetWindowRect(WindowHandle window) override;
  std::uint32_t GetWindowExStyle(WindowHandle window) override;
  void SetWindowExStyle(WindowHandle window, std::uint32_t exStyle) override;
  // SW_HIDE hides the window, every other command shows it.
  void ShowWindow(WindowHandle window, int showCommand) override;
  bool IsWindowVisible(WindowHandle window) override { return facts.visibleWindows.contains(window); }
  void MouseEvent(std::uint32_t flags) override;
  bool KeyDown(std::uint32_t virtualKey) override { return facts.keysDown.contains(virtualKey); }
  bool LoadLayeredAlpha() override;
  void SetLayeredAlpha(WindowHandle window, std::uint8_t alpha) override;
  void DeleteSystemMenuItem(WindowHandle window, std::uint32_t item, std::uint32_t flags) override;
  void DragAcceptFiles(WindowHandle window, bool accept) override;
  IconHandle LoadQuestionIcon() override { return facts.questionIcon; }
  // 0xC000 and up, one number for each name (matched regardless of case).
  std::uint32_t RegisterWindowMessage(const std::string& name) override;
  // A pure read, not recorded; ProgramAsks counts the calls.
  std::optional<std::string> ProgramAt(Point point) override;
  std::optional<Point> PickPoint() override;
  std::size_t ProgramAsks() const { return programAsks_; }
  void BroadcastMessage(std::uint32_t message) override;
  std::int32_t GetDpiForWindow(WindowHandle) override { return facts.dpi; }

  // --- ShellServices ---
  std::intptr_t ShellExecute(WindowHandle owner, const char* verb, const char* file,
                             const char* parameters, const char* directory, int showCommand) override;
  int MessageBox(WindowHandle owner, const std::string& textUtf8,
                 const std::optional<std::string>& captionUtf8, std::uint32_t style) override;
  bool NotifyIcon(std::uint32_t operation, const TrayData& data) override;
  // An unknown or finished drop holds no files.
  std::uint32_t DroppedFileCount(DropHandle drop) override;
  std::size_t DroppedFileLength(DropHandle drop, std::uint32_t index) override;
  // Cut to bufferSize - 1 bytes, as DragQueryFileA cuts a path to its buffer.
  std::string DroppedFile(DropHandle drop, std::uint32_t index, std::size_t bufferSize) override;
  Point DropPoint(DropHandle drop) override;
  void FinishDrop(DropHandle drop) override;
  // A chosen file moves the current directory to the file's folder, as the real dialog does
  // unless OFN_NOCHANGEDIR is among the flags.
  std::optional<std::string> OpenFileDialog(const OpenFileRequest& request) override;

  // --- Registry ---
  bool ValueExists(const std::string& key, const std::string& name) override;
  bool WriteString(const std::string& key, const std::string& name, const std::string& dataUtf8) override;
  void DeleteValue(const std::string& key, const std::string& name) override;

  // --- Kernel ---
  // True unless the event is in facts.heldEvents; a successful wait holds the event from then on.
  bool AcquireInstanceEvent(const std::string& name, std::uint32_t timeoutMilliseconds) override;
  // Real zeroed memory owned by the desktop. The same name gives the same block again (nullptr
  // when the existing block is smaller than asked for).
  std::uint8_t* CreateSharedBlock(const std::string& name, std::size_t size) override;
  std::uint32_t MajorVersion() override;
  std::filesystem::path ModulePath() override { return facts.moduleFileName; }
  bool SetCurrentDirectory(const std::filesystem::path& path) override;
  [[noreturn]] void ExitProcess(std::uint32_t exitCode) override;  // records, throws ProcessExit

  // --- HookLibrary ---
  void InstallHook() override;
  void UnInstallHook() override;
  void UnInstallHookKB() override;

  // --- ScriptParser ---
  bool Available() override { return facts.parserAvailable; }
  bool ParseScript(const std::string& command) override;

 private:
  struct Drop {
    std::vector<std::string> files;
    Point point;
  };

  void Record(std::string name, Args args = {}) { log_.Record(now_, std::move(name), std::move(args)); }
  // (key without its leading backslash, value name), both in lower case.
  using RegistryPath = std::pair<std::string, std::string>;
  static RegistryPath PathOf(const std::string& key, const std::string& name);

  Milliseconds now_;
  CursorPath cursor_;
  ScriptedEvents events_;
  CallLog log_;
  std::map<RegistryPath, std::string> registry_;
  std::map<std::string, std::vector<std::uint8_t>> sharedBlocks_;
  std::map<DropHandle, Drop> drops_;
  std::map<std::string, std::uint32_t> registeredMessages_;
  DropHandle nextDrop_ = 0xD000;
  std::size_t programAsks_ = 0;
};

}  // namespace ostrel::platform::sim
