#pragma once
// The native side of uiprobe.exe: runs it in the session's desktop and parses its records.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/harness/probe_records.h"
#include "e2e/harness/wine_session.h"

namespace ostrel::e2e {

class Probe {
 public:
  Probe(WineSession& session, std::filesystem::path uiprobeExe);

  // True once the main window exists (shown or not); false at the timeout.
  bool WaitWindow(std::chrono::milliseconds timeout);
  // The main window and its named controls. Throws std::runtime_error when the probe fails
  // (no main window, the program does not answer).
  WindowSnapshot List();
  RowsRecord Rows(std::string_view control);
  // How many rows a list box or combo box has (one message, for lists of thousands).
  int RowCount(std::string_view control);
  std::vector<TopLevelRecord> Windows();
  // The named control that has the keyboard focus (the one its focused part belongs to); empty
  // when none has it.
  std::string Focus();

  // These post or send to the program and return without waiting for its handling; wait for
  // the effect with PollUntil.
  void Click(std::string_view control);
  void SetText(std::string_view control, std::string_view utf8Text);
  void Select(std::string_view control, int row);
  // virtualKey: a number ("27", "0x1B") or a key name of uiprobe (Escape, Return, Back, ...).
  void Key(std::string_view virtualKey, std::optional<std::string_view> control = std::nullopt);
  void Type(std::string_view utf8Text, std::optional<std::string_view> control = std::nullopt);
  // WM_DROPFILES on the control, as the shell posts it for files dropped at (x, y) of its client
  // area; the paths as Windows names them (UTF-8).
  void Drop(std::string_view control, int x, int y, const std::vector<std::string>& files);
  void Close();
  // Presses the button or check box with that text (without its '&' marks) in another program's
  // window of that caption, such as an installer's page. False while there is none.
  bool Press(std::string_view windowCaption, std::string_view buttonText);
  // Types the text through the system's input inside the session (Unicode keystrokes), once the
  // main window is in front with the focus in the control: every character arrives, whatever
  // the X key map or the layout.
  void InputText(std::string_view control, std::string_view utf8Text);
  // Whether the session holds the key down (virtualKey a number: 0x10 for Shift): input made
  // with xdotool has reached Windows, and the low-level hooks have seen it, once this says so.
  bool KeyDown(unsigned virtualKey);
  // The texts shown in another program's windows of that caption (a message box's message).
  std::vector<std::string> Texts(std::string_view windowCaption);
  // Runs a command line as Windows runs the commands of a logon; its exit code, or nothing when it
  // could not be started.
  std::optional<int> RunCommandLine(std::string_view commandLine);
  // Puts the text on the clipboard, for a real Ctrl+V to paste.
  void SetClipboard(std::string_view utf8Text);
  // The hook library's test build drops its mouse hook as Windows would (UseHookLibraryTestRoute).
  void DropMouseHook();
  // The system's resume from sleep, sent to the hook library's watch; returns once handled.
  void SendResumeNotice();
  // The hook library's test build keeps its hook thread busy for that long, as a thread that
  // has stalled (UseHookLibraryTestRoute); returns at once.
  void StallHookThread(std::chrono::milliseconds duration);
  // How often the hook library's test build has installed a hook again since it started.
  int HookReinstalls();

  // The program as a whole (see probe_shell_commands.h).
  bool TrayIconExists();
  void DeleteTrayIcon();
  void Broadcast(std::string_view messageName);
  // The innermost named control at a client point of the main window; empty for none.
  std::string ControlAt(int x, int y);
  void SysCommand(unsigned command);
  // Asks the main window whether the logon may end, then tells it whether it ends: the answer,
  // or "none" when the program was gone before it answered.
  std::string EndSession(bool ending);
  int MainWindowCount();
  // The width of the text in the program's face at that pixel height, as this system draws it.
  int TextWidth(int fontHeight, std::string_view utf8Text);
  // The alpha of the main window, a layered one (major version 5).
  int Alpha();
  struct ProcessMemory {
    long long privateBytes = 0;
    long long workingSet = 0;
  };
  ProcessMemory Memory();
  // The data of a value under the user's Run key, read as UTF-16 and given in UTF-8; nothing
  // when there is none.
  std::optional<std::string> RunValue(std::string_view name);

  // Runs one probe command; throws std::runtime_error unless it exits with 0.
  std::string Run(std::vector<std::string> arguments);

 private:
  WineSession& session_;
  std::filesystem::path uiprobeExe_;
};

// The caption of a named control of the main window; "(no <name>)" when the window has none.
std::string CaptionOf(Probe& probe, std::string_view control);
// Waits until UseMouse shows the trigger on.
bool TriggerShowsOn(Probe& probe, std::chrono::milliseconds timeout);

// Text for a probe argument: backslashes, tabs and line breaks escaped, and every non-ASCII
// character written as \uXXXX, so that it arrives intact whatever Wine's locale.
std::string ProbeArgument(std::string_view utf8Text);

}  // namespace ostrel::e2e
