#pragma once
// TForm1, the main window: it owns every control, menu and timer of the window and the program's
// flags, and connects each control event to the handler of the subsystem that owns it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "context/program_context.h"
#include "model/gesture_store.h"
#include "model/gesture_table.h"
#include "platform/platform.h"
#include "recognition/command_launcher.h"
#include "binding/command_list.h"
#include "binding/script_catalogue.h"
#include "recognition/recognizer.h"
#include "recording/gesture_delete.h"
#include "recording/gesture_preview.h"
#include "recording/gesture_recorder.h"
#include "shell/about_box.h"
#include "shell/autostart.h"
#include "shell/list_rows_adapter.h"
#include "shell/program_exit.h"
#include "shell/settings_dialog.h"
#include "shell/settings_form.h"
#include "shell/tray_icon.h"
#include "shell/window_design.h"
#include "shell/window_fade.h"
#include "shell/window_scale.h"
#include "shell/window_visibility.h"
#include "toolkit/toolkit.h"
#include "trigger/hook_bridge.h"

namespace ostrel::shell {

class TForm1 : public toolkit::Form {
 public:
  // icon: the program's own icon (the window's, the tray's while no gesture is drawn).
  TForm1(platform::Platform& platform, platform::IconHandle icon);

  // The start-up sequence, run when the application creates the window.
  void FormCreate();
  // Lang's change handler: the texts of the chosen language.
  void LangChange();
  // The resize handler: the layout for the new client size, then the preview.
  void FormResize();
  // The window's scale for the DPI of its monitor: the design bounds, the smallest size, the
  // font and the lists' rows at that DPI (the layout follows at the next resize).
  void ApplyDpi(std::int32_t dpi);
  // WM_DPICHANGED: the scale of the new DPI, then the bounds the system suggests, laid out.
  void FormDpiChanged(std::int32_t dpi, toolkit::Rect suggested);
  // The pixels of the design at the window's DPI.
  WindowScale Scaling;

  // A store object over Gesture.ini for one handler, the name spelled as the handler spells it.
  model::GestureStore OpenStore(const std::string& fileName = ".\\Gesture.ini") const;
  model::GestureTable& Table() { return *table_; }

  // The toolkit's pump, which every modal loop of the program runs at each poll.
  void ProcessMessages();

  // The controls of the window, in their design order.
#define OSTREL_PARENT_Form (*this)
#define OSTREL_PARENT_GB GB
#define OSTREL_DECLARE_CONTROL(kind, name, parent, ...) toolkit::kind name{OSTREL_PARENT_##parent};
  OSTREL_MAIN_WINDOW_DESIGN(OSTREL_DECLARE_CONTROL)
#undef OSTREL_DECLARE_CONTROL
#undef OSTREL_PARENT_GB
#undef OSTREL_PARENT_Form

  // The tray menu and the command list's menu.
  toolkit::PopupMenu PM{this};
  toolkit::MenuItem Restore1{PM};
  toolkit::MenuItem SettingsLine{PM};  // a separator
  toolkit::MenuItem Settings1{PM};
  toolkit::MenuItem Exit1{PM};
  toolkit::PopupMenu Act{this};
  toolkit::MenuItem N1{Act};
  toolkit::MenuItem N2{Act};
  toolkit::MenuItem N3{Act};
  toolkit::MenuItem N4{Act};
  toolkit::MenuItem N5{Act};
  // The program a row belongs to: the program of a window the user clicks, or every program.
  toolkit::MenuItem ProgramItem{Act};
  toolkit::MenuItem AllProgramsItem{Act};

  toolkit::OpenDialog OD;
  // The settings dialog's window, owned by this one.
  SettingsForm SettingsWindow{*this};
  toolkit::Timer Timer2{this};

  // The program's folder as a path, through which the store reaches Gesture.ini.
  std::filesystem::path ProgramFolder;

 private:
  void LayOutDesign();
  void SetInitialState();
  // Start-up step 8: the application window's system menu loses Minimize, Restore and Close and
  // then its first remaining item.
  void TrimApplicationSystemMenu();

  // The gesture table is large: it lives on the heap, not inside the window object.
  std::unique_ptr<model::GestureTable> table_ = std::make_unique<model::GestureTable>();

 public:
  // What every subsystem shares: the services, the table, the store, the pump, the flags, the
  // language and the remembered foreground window.
  ProgramContext Context;

  // The subsystems, declared after the context and the controls they hold on to.
  TrayIcon Tray{Context.platform.shell};
  recognition::CommandLauncher Launcher{Context, *this, [this] { Trigger.ScriptRunningChanged(); }};
  recognition::Recognizer Recognizer{
      Context, {*this, Button1, List1, List2}, Launcher,
      {.changeTrayIcon = [this](platform::IconHandle icon) { Tray.ChangeIcon(icon); },
       .drawGesture = [this] { Preview.DrawGesture(); },
       .handPressToWindow = [this](platform::Point pressPoint) { Trigger.HandPressToWindow(pressPoint); }}};

  // List1 and List2 as rows of text, for the gesture table's operations.
  ListBoxRows List1Rows{List1};
  ListBoxRows List2Rows{List2};
  // The preview on Image1, the delete of a gesture and the recorder.
  recording::GesturePreview Preview{Context, {*this, Image1, List1, SE}};
  recording::GestureDelete Deletion{Context, {List1Rows, List2Rows, Button3}, Preview};
  recording::GestureRecorder Recorder{
      Context, {Button1, Button2, Button3, List1, CB2, List1Rows, List2Rows}, Preview};
  // The mouse-button trigger: the shared block, the hook reports, the trigger settings.
  trigger::HookBridge Trigger{Context, {*this, UseMouse, UseLeft, UseMiddle, UseRight, Button1}};
  // The catalogue of script lines in MSL, and the binding of commands in List2.
  ComboBoxRows MSLRows{MSL};
  binding::ScriptCatalogue Catalogue{Context, {MSL, MSLRows}};
  binding::CommandList Commands{Context, {*this, List2, MSL, OD}};

  // The programs the trigger leaves alone and the hold, in the settings dialog.
  SettingsDialog Settings{Context,
                          {*this, SettingsWindow, SettingsWindow.ExcludedList, SettingsWindow.AddButton,
                           SettingsWindow.RemoveButton, SettingsWindow.HoldCheck, SettingsWindow.HoldEdit},
                          Trigger};

  // The window in the notification area: its transparency and fades, showing and hiding it.
  WindowFade Fade{Context, {*this, List1}};
  WindowVisibility Visibility{Context, {*this, PM, Button4}, Fade};
  // The about box, starting with the logon, and the end of the program.
  AboutBox About{Context, {*this}};
  Autostart AutoStart{Context, {*this, CheckBox1}};
  ProgramExit Closing{Context, {*this, Lang, SE}, Tray};
};

}  // namespace ostrel::shell
