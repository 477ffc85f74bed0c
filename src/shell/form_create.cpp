// The start-up sequence of the main window, in its fixed order: every part of the program is in
// its starting state when the message loop begins.
#include <filesystem>
#include <string>

#include "platform/winapi_numbers.h"
#include "shell/control_ids.h"
#include "shell/gest.h"
#include "shell/single_instance.h"
#include "shell/store_load.h"
#include "shell/version.h"
#include "toolkit/application.h"

namespace ostrel::shell {
namespace {

// The program's full file name cut back to its last backslash, the backslash kept. (A slash ends
// the folder too, for the native build's paths.) Cut in UTF-8, so that any folder name stays whole.
std::filesystem::path FolderOf(const std::filesystem::path& fileName) {
  std::u8string text = fileName.u8string();
  while (!text.empty() && text.back() != u8'\\' && text.back() != u8'/') text.pop_back();
  return std::filesystem::path(text);
}

}  // namespace

void TForm1::FormCreate() {
  // The window's scale for its monitor, before anything measures a control.
  ApplyDpi(Context.platform.windows.GetDpiForWindow(Handle()));
  platform::Kernel& kernel = Context.platform.kernel;
  // 1. The program's folder is the current directory, so that the store's ".\Gesture.ini" is the
  // file beside the program; the store reaches it through the wide path of the same folder.
  kernel.SetCurrentDirectory(FolderOf(kernel.ModulePath()));
  ProgramFolder = kernel.ModulePath().parent_path();
  // 2. A Run value left from an earlier start ticks CheckBox1, which writes it again.
  AutoStart.ProbeAtStartup();
  // 3. The command list's inline editor, in List2's window.
  toolkit::Edit& editor = Commands.CreateInlineEditor();
  editor.SetName(std::string(kInlineEditor.name));
  editor.SetControlId(kInlineEditor.id);
  // 4. The hook library learns from the shared block where to post its reports.
  Trigger.CreateSharedBlock();
  // 5. Layered and fully transparent on major version 5, until a fade-in.
  Fade.MakeLayered();
  // 6. The command list takes files dropped from the shell.
  Commands.AcceptDroppedFiles();
  // 7.
  SetCaption("Ostrel v" + std::string(Version) + std::string(CaptionCredit));
  // 8.
  TrimApplicationSystemMenu();
  // 9.
  Context.flags.CommitRequest = false;
  // 10. Applying the settings runs the handlers of the controls they set. A stop pass of
  // Button1Click for a stored right button sends the still empty tray data, which changes no icon.
  LoadSettings(*this);
  // 11. The icon in the notification area, and again whenever a restarted desktop shell asks.
  Tray.Fill(Handle(), Icon());
  Tray.Add();
  if (toolkit::Application* application = GetApplication())
    application->Messages().Set(
        Context.platform.windows.RegisterWindowMessage(TaskbarCreatedMessage),
        [this](std::uintptr_t, std::intptr_t) { Tray.Add(); });
  // A later start of the program asks for the window (the application window, unowned, hears a
  // broadcast that a hidden owned form would not).
  if (toolkit::Application* application = GetApplication())
    application->Messages().Set(
        Context.platform.windows.RegisterWindowMessage(ShowRunningInstanceMessage),
        [this](std::uintptr_t, std::intptr_t) { Visibility.SecondStart(); });
  // 12.
  Preview.TakeImageBounds();
  // 13.
  Context.ProgramDirectory = FolderOf(kernel.ModulePath());
  // 14.
  LoadGestures(*this);
  // 15. Whatever UM said; with the trigger off the block names no button, so nothing is taken.
  Context.platform.hooks.InstallHook();
}

void TForm1::TrimApplicationSystemMenu() {
  const toolkit::Application* application = GetApplication();
  if (!application) return;
  platform::WindowSystem& windows = Context.platform.windows;
  const platform::WindowHandle window = application->Handle();
  for (std::uint32_t command : {winapi::ScMinimize, winapi::ScRestore, winapi::ScClose})
    windows.DeleteSystemMenuItem(window, command, winapi::MfByCommand);
  windows.DeleteSystemMenuItem(window, 0, winapi::MfByPosition);
}

}  // namespace ostrel::shell
