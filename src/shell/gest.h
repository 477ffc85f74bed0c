#pragma once
// TForm1, the main window: it owns every control, menu and timer of the window and the program's
// flags, and connects each control event to the handler of the subsystem that owns it.
#include <cstdint>
#include <memory>
#include <string>

#include "model/gesture_store.h"
#include "model/gesture_table.h"
#include "platform/platform.h"
#include "model/program_flags.h"
#include "recognition/command_launcher.h"
#include "recognition/recognizer.h"
#include "recording/gesture_delete.h"
#include "recording/gesture_preview.h"
#include "recording/gesture_recorder.h"
#include "shell/list_rows_adapter.h"
#include "shell/tray_icon.h"
#include "toolkit/toolkit.h"
#include "trigger/hook_bridge.h"

namespace ostrel::shell {

class TForm1 : public toolkit::Form {
 public:
  // icon: the program's own icon (the window's, the tray's while no gesture is drawn).
  TForm1(platform::Platform& platform, platform::IconHandle icon);

  platform::Platform& Services() const { return platform_; }

  // The start-up sequence, run when the application creates the window.
  void FormCreate();
  // Lang's change handler: the texts of the chosen language.
  void LangChange();

  // A store object over Gesture.ini for one handler, the name spelled as the handler spells it.
  model::GestureStore OpenStore(const std::string& fileName = ".\\Gesture.ini") const;
  // OpenStore for the subsystems, which open their own store objects.
  model::StoreOpener StoreOpener() const {
    return [this](const std::string& fileName) { return OpenStore(fileName); };
  }

  model::GestureTable& Table() { return *table_; }

  // The toolkit's pump, which every modal loop of the program runs at each poll.
  void ProcessMessages();

  // The controls of the window, in their design order.
  toolkit::Image Image1{*this};
  toolkit::Label Label1{*this};
  toolkit::Button Button1{*this};
  toolkit::Button Button2{*this};
  toolkit::ListBox List1{*this};
  toolkit::Button Button3{*this};
  toolkit::ListBox List2{*this};
  toolkit::CheckBox CB2{*this};
  toolkit::Button Button4{*this};
  toolkit::GroupBox GB{*this};
  toolkit::CheckBox UseMouse{GB};
  toolkit::RadioButton UseLeft{GB};
  toolkit::RadioButton UseRight{GB};
  toolkit::RadioButton UseMiddle{GB};
  toolkit::ComboBox MSL{*this};
  toolkit::Button Button5{*this};
  toolkit::Button Button6{*this};
  toolkit::ComboBox Lang{*this};
  toolkit::SpinEdit SE{*this};
  toolkit::Button Button7{*this};
  toolkit::CheckBox CheckBox1{*this};

  // The tray menu and the command list's menu.
  toolkit::PopupMenu PM{this};
  toolkit::MenuItem Restore1{PM};
  toolkit::MenuItem Exit1{PM};
  toolkit::PopupMenu Act{this};
  toolkit::MenuItem N1{Act};
  toolkit::MenuItem N2{Act};
  toolkit::MenuItem N3{Act};
  toolkit::MenuItem N4{Act};
  toolkit::MenuItem N5{Act};

  toolkit::OpenDialog OD;
  toolkit::Timer Timer2{this};

  model::ProgramFlags flags;
  // The foreground window remembered by the last foreground shuffle.
  platform::WindowHandle SavedForeground = 0;
  // 0 English, 1 Russian.
  std::int32_t LanguageIndex = 0;
  // The program's folder with a trailing backslash; the current directory from start-up on.
  std::string ProgramDirectory;
  // The same folder as a path, through which the store reaches Gesture.ini.
  std::filesystem::path ProgramFolder;
  // Where the preview drawing begins, in image pixels.
  platform::Point StartPoint;

 private:
  void LayOutDesign();
  void SetInitialState();

  platform::Platform& platform_;
  std::unique_ptr<model::GestureTable> table_ = std::make_unique<model::GestureTable>();

 public:
  // The subsystems, declared after the table and the controls they hold on to.
  TrayIcon Tray;
  recognition::CommandLauncher Launcher;
  recognition::Recognizer Recognizer;

  // List1 and List2 as rows of text, for the gesture table's operations.
  ListBoxRows List1Rows{List1};
  ListBoxRows List2Rows{List2};
  // The preview on Image1, the delete of a gesture and the recorder.
  recording::GesturePreview Preview{*table_, flags, StartPoint,
                                    StoreOpener(),
                                    {*this, Image1, List1, SE}, platform_, [this] { ProcessMessages(); }};
  recording::GestureDelete Deletion{*table_, List1Rows, List2Rows, Preview,
                                    StoreOpener()};
  recording::GestureRecorder Recorder{
      *table_, flags, Preview, LanguageIndex,
      StoreOpener(),
      {Button1, Button2, Button3, List1, CB2, List1Rows, List2Rows}, platform_, [this] { ProcessMessages(); }};
  // The mouse-button trigger: the shared block, the hook reports, the trigger settings.
  trigger::HookBridge Trigger{platform_, *this, flags, {UseMouse, UseLeft, UseMiddle, UseRight, Button1},
                              StoreOpener(),
                              SavedForeground, [this] { ProcessMessages(); }};
};

}  // namespace ostrel::shell
