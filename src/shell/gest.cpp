#include "shell/gest.h"

#include <string>

#include "kelvo/hook_protocol.h"
#include "shell/control_ids.h"
#include "shell/language_texts.h"
#include "shell/store_load.h"
#include "shell/version.h"

namespace ostrel::shell {
namespace {

// The window's outer size at design, which is also its smallest size.
constexpr std::int32_t kDesignWidth = 596;
constexpr std::int32_t kDesignHeight = 404;

struct DesignBounds {
  std::string_view name;
  std::int32_t left, top, width, height;
  std::int32_t tabOrder;  // -1: not a tab stop
};

// Client pixels; the four trigger controls relative to GB.
constexpr DesignBounds kDesign[] = {
    {"Image1", 0, 0, 209, 281, -1},
    {"Label1", 120, 320, 96, 13, -1},
    {"Button1", 8, 288, 89, 25, 0},
    {"Button2", 112, 288, 99, 25, 1},
    {"List1", 208, 0, 49, 281, 2},
    {"Button3", 232, 288, 75, 25, 3},
    {"List2", 256, 0, 329, 281, 4},
    {"CB2", 8, 320, 105, 17, 5},
    {"Button4", -100, 120, 75, 25, 6},
    {"GB", 320, 280, 185, 41, 7},
    {"UseMouse", 3, 7, 166, 17, 0},
    {"UseLeft", 3, 22, 57, 17, 1},
    {"UseRight", 122, 22, 57, 17, 2},
    {"UseMiddle", 56, 22, 63, 17, 3},
    {"MSL", 8, 344, 417, 21, 8},
    {"Button5", 432, 344, 75, 25, 9},
    {"Button6", 512, 344, 75, 25, 10},
    {"Lang", 504, 296, 81, 21, 11},
    {"SE", 232, 320, 73, 22, 12},
    {"Button7", 440, 324, 145, 17, 13},
    {"CheckBox1", 312, 320, 97, 17, 14},
};

}  // namespace

TForm1::TForm1(platform::Platform& platform, platform::IconHandle icon)
    : OD(platform.shell, this),
      platform_(platform),
      Tray(platform.shell),
      Launcher(platform, *this, LanguageIndex, SavedForeground, [this] { ProcessMessages(); }),
      Recognizer(platform, *table_, flags, *this, Button1, List1, List2, Launcher, LanguageIndex,
                 SavedForeground,
                 {.pump = [this] { ProcessMessages(); },
                  .changeTrayIcon = [this](platform::IconHandle icon) { Tray.ChangeIcon(icon); },
                  .drawGesture = [this] { Preview.DrawGesture(); }}) {
  SetIcon(icon);
  SetCaption("Ostrel v" + std::string(Version) + std::string(CaptionCredit));
  SetFont(toolkit::FontSpec{});
  SetMinSize(kDesignWidth, kDesignHeight);
  SetBounds(0, 0, kDesignWidth, kDesignHeight);
  SetCenteredOnScreen(true);
  SetKeyPreview(true);
  LayOutDesign();
  SetInitialState();
  ApplyLanguageTexts(*this, 0);

  OnCreate = [this] { FormCreate(); };
  Lang.OnChange = [this] { LangChange(); };
  Button1.OnClick = [this] { Recognizer.Button1Click(); };
  // Recording and preview. The layout of the controls joins the resize ahead of the image part.
  OnKeyPress = [this](char& key) { Recorder.FormKeyPress(key); };
  OnResize = [this] { Preview.FormResize(); };
  Image1.OnMouseUp = [this](toolkit::MouseButton button, std::int32_t x, std::int32_t y) {
    Preview.Image1MouseUp(button, x, y);
  };
  Image1.OnDblClick = [this] { Preview.Image1DblClick(); };
  List1.OnClick = [this] { Preview.List1Click(); };
  List1.OnDblClick = [this] { Recorder.List1DblClick(); };
  List1.OnKeyUp = [this](std::uint16_t virtualKey) { Deletion.List1KeyUp(virtualKey); };
  SE.OnChange = [this] { Preview.SEChange(); };
  CB2.OnClick = [this] { Recorder.CB2Click(); };
  Button2.OnClick = [this] { Recorder.Button2Click(); };
  Button3.OnClick = [this] { Deletion.Button3Click(); };
  // The mouse-button trigger.
  Messages().Set(kelvo::WmHookEvent, [this](std::uintptr_t code, std::intptr_t lParam) {
    Trigger.WMHookEvent(code, lParam);
  });
  UseMouse.OnClick = [this] { Trigger.UseMouseClick(); };
  UseLeft.OnClick = [this] { Trigger.UseLeftClick(); };
  UseMiddle.OnClick = [this] { Trigger.UseMiddleClick(); };
  UseRight.OnClick = [this] { Trigger.UseRightClick(); };
  Timer2.OnTimer = [this] { Trigger.Timer2Timer(); };
}

void TForm1::FormCreate() {
  // The program's folder is the current directory, so that the store's ".\Gesture.ini" is the
  // file beside the program. (A slash ends the folder too, for the native build's paths.)
  std::string directory = platform_.kernel.ModuleFileName();
  while (!directory.empty() && directory.back() != '\\' && directory.back() != '/')
    directory.pop_back();
  platform_.kernel.SetCurrentDirectory(directory);
  ProgramDirectory = directory;
  ProgramFolder = platform_.kernel.ModulePath().parent_path();
  // The hook library learns from the shared block where to post its reports.
  Trigger.CreateSharedBlock();

  flags.CommitRequest = false;
  LoadSettings(*this);
  // The tray data for the main window; a stop pass of Button1Click during the settings load sent
  // the empty data, which changes no icon.
  Tray.Fill(Handle(), Icon());
  Preview.TakeImageBounds();
  LoadGestures(*this);
  // Whatever UM said: with the trigger off the button reports are ignored.
  platform_.hooks.InstallHook();
}

void TForm1::ProcessMessages() {
  if (toolkit::Application* application = GetApplication()) {
    application->ProcessMessages();
  } else {
    platform_.pump.ProcessMessages();
  }
}

void TForm1::LangChange() {
  LanguageIndex = Lang.ItemIndex();
  ApplyLanguageTexts(*this, LanguageIndex);
}

model::GestureStore TForm1::OpenStore(const std::string& fileName) const {
  return model::GestureStore(fileName, ProgramFolder);
}

void TForm1::LayOutDesign() {
  toolkit::Control* const controls[] = {
      &Image1,  &Label1,  &Button1,  &Button2,  &List1,   &Button3,   &List2,
      &CB2,     &Button4, &GB,       &UseMouse, &UseLeft, &UseRight,  &UseMiddle,
      &MSL,     &Button5, &Button6,  &Lang,     &SE,      &Button7,   &CheckBox1,
  };
  static_assert(std::size(controls) == std::size(kDesign));
  for (std::size_t i = 0; i < std::size(kDesign); ++i) {
    const DesignBounds& design = kDesign[i];
    toolkit::Control& control = *controls[i];
    control.SetName(std::string(design.name));
    control.SetControlId(ControlId(design.name));
    control.SetBounds(design.left, design.top, design.width, design.height);
    if (design.tabOrder >= 0) control.SetTabOrder(design.tabOrder);
  }
  PM.SetName("PM");
  Restore1.SetName("Restore1");
  Exit1.SetName("Exit1");
  Act.SetName("Act");
  N1.SetName("N1");
  N2.SetName("N2");
  N3.SetName("N3");
  N4.SetName("N4");
  N5.SetName("N5");
  Timer2.SetName("Timer2");
}

void TForm1::SetInitialState() {
  List1.SetItemHeight(13);
  List2.SetItemHeight(13);
  List2.SetTag(-2);  // no row: the first left click on a row only remembers it
  List2.SetPopupMenu(&Act);
  MSL.SetStyle(toolkit::ComboStyle::DropDown);
  Lang.SetStyle(toolkit::ComboStyle::DropDownList);
  Lang.Add("English");
  Lang.Add("Russian");
  Lang.SetItemIndex(0);
  SE.SetMinValue(1);
  SE.SetMaxValue(30);
  SE.SetText("1");
  UseLeft.SetEnabled(false);
  UseRight.SetEnabled(false);
  Button4.SetVisible(false);
  Restore1.SetDefault(true);
  N1.SetDefault(true);
  Timer2.SetInterval(1000);
  Timer2.SetEnabled(true);
}

}  // namespace ostrel::shell
