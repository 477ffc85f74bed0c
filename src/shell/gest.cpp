/*
 * Sets the main window up and then passes its events on. The constructor places the controls from
 * the kDesign table, gives them their first values, scales them and sets the English texts; after
 * that it connects events and window messages to the subsystems, which share Context. The handlers
 * are connected last, so the first values do not run them. Later a resize, a DPI change or a new
 * language comes back to the methods here, which lay out, scale or retext the same controls.
 */
#include "shell/gest.h"

#include <string>

#include "kelvo/hook_protocol.h"
#include "shell/control_ids.h"
#include "shell/language_texts.h"
#include "shell/store_load.h"
#include "shell/window_layout.h"

namespace ostrel::shell {
// table_ is declared before Context, so the table already exists when Context is given it. The
// store lambda goes through this and reads ProgramFolder at each call, so a folder set after
// construction counts.
TForm1::TForm1(platform::Platform& platform, platform::IconHandle icon)
    : OD(platform.shell, this),
      Context(platform, *table_,
              [this](const std::string& fileName) { return OpenStore(fileName); },
              [this] { ProcessMessages(); }) {
  SetIcon(icon);
  SetCenteredOnScreen(true);
  // The form sees a key before the focused control does, so OnKeyPress reaches the recorder
  // whichever control has the focus.
  SetKeyPreview(true);
  // The order counts: names, ids and unscaled bounds come first, and ApplyDpi sets the bounds
  // again through Scaling. OnResize is not connected yet, so the SetBounds that ends ApplyDpi does
  // not run FormResize here.
  LayOutDesign();
  SetInitialState();
  ApplyDpi(kDesignDpi);
  // 0 agrees with the row that SetInitialState has just selected in Lang.
  ApplyLanguageTexts(*this, 0);

  OnCreate = [this] { FormCreate(); };
  Lang.OnChange = [this] { LangChange(); };
  Button1.OnClick = [this] { Recognizer.Button1Click(); };
  // Recording and preview; the preview follows the layout on a resize.
  OnKeyPress = [this](char& key) { Recorder.FormKeyPress(key); };
  OnResize = [this] { FormResize(); };
  OnDpiChanged = [this](std::int32_t dpi, toolkit::Rect suggested) { FormDpiChanged(dpi, suggested); };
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
  // The script catalogue and the command list.
  Button5.OnClick = [this] { Catalogue.Button5Click(); };
  Button6.OnClick = [this] { Catalogue.Button6Click(); };
  List2.OnDblClick = [this] { Commands.List2DblClick(); };
  List2.OnMouseDown = [this](toolkit::MouseButton button, std::int32_t x, std::int32_t y) {
    Commands.List2MouseDown(button, x, y);
  };
  List2.OnMouseUp = [this](toolkit::MouseButton button, std::int32_t x, std::int32_t y) {
    Commands.List2MouseUp(button, x, y);
  };
  List2.OnContextPopup = [this](std::optional<platform::Point> position, bool& handled) {
    Commands.List2ContextPopup(position, handled);
  };
  // Windows sends the drop message to the window the files fall on, so it is registered with
  // List2's messages and not with the form's.
  List2.Messages().Set(winapi::WmDropFiles, [this](std::uintptr_t drop, std::intptr_t lParam) {
    Commands.WMDropFiles(drop, lParam);
  });
  N1.OnClick = [this] { Commands.N1Click(); };
  N2.OnClick = [this] { Commands.N2Click(); };
  N3.OnClick = [this] { Commands.N3Click(); };
  N4.OnClick = [this] { Commands.N4Click(); };
  N5.OnClick = [this] { Commands.N5Click(); };
  ProgramItem.OnClick = [this] { Commands.ProgramItemClick(); };
  AllProgramsItem.OnClick = [this] { Commands.AllProgramsItemClick(); };
  // The tray, showing and hiding, about, autostart and the end.
  OnActivate = [this] { Visibility.FormActivate(); };
  OnCloseQuery = [this](bool& canClose) { Closing.FormCloseQuery(canClose); };
  OnQueryEndSession = [this] { Closing.FormQueryEndSession(); };
  OnEndSession = [this](bool ending) { Closing.FormEndSession(ending); };
  Messages().Set(WM_TRAYICON, [this](std::uintptr_t wParam, std::intptr_t lParam) {
    Visibility.WMTrayIcon(wParam, lParam);
  });
  Messages().Set(winapi::WmSysCommand, [this](std::uintptr_t wParam, std::intptr_t lParam) {
    Visibility.WMSysCommand(wParam, lParam);
  });
  Restore1.OnClick = [this] { Visibility.Restore1Click(); };
  // A menu's own loop has the mouse: the trigger button is the menu's while one is open.
  for (toolkit::PopupMenu* menu : {&PM, &Act}) {
    menu->OnPopup = [this] { Trigger.MenuOpened(); };
    menu->OnClose = [this] { Trigger.MenuClosed(); };
  }
  Settings1.OnClick = [this] { Settings.Settings1Click(); };
  Exit1.OnClick = [this] { Closing.Exit1Click(); };
  // The key goes by reference: for Esc (27) SettingsKeyPress sets it to 0 and closes the window,
  // and other keys pass unchanged.
  SettingsWindow.OnKeyPress = [this](char& key) { Settings.SettingsKeyPress(key); };
  SettingsWindow.AddButton.OnClick = [this] { Settings.AddButtonClick(); };
  SettingsWindow.RemoveButton.OnClick = [this] { Settings.RemoveButtonClick(); };
  SettingsWindow.HoldCheck.OnClick = [this] { Settings.HoldCheckClick(); };
  SettingsWindow.HoldEdit.OnChange = [this] { Settings.HoldEditChange(); };
  Button4.OnClick = [this] { Visibility.Button4Click(); };
  Button7.OnClick = [this] { About.Button7Click(); };
  CheckBox1.OnClick = [this] { AutoStart.CheckBox1Click(); };
}

// Context holds this method as its pump. While the form has no application, the platform's own
// pump handles the messages instead.
void TForm1::ProcessMessages() {
  if (toolkit::Application* application = GetApplication()) {
    application->ProcessMessages();
  } else {
    Context.platform.pump.ProcessMessages();
  }
}

// Preview works on Image1, so the controls must have their places for the new size before it runs.
void TForm1::FormResize() {
  LayOutControls(*this);
  Preview.FormResize();
}

// Scaling.dpi is set first because the sizes below are computed through it; a DPI of 0 or less
// counts as kDesignDpi. The bounds come from kDesign each time and not from the present ones, so
// rounding does not add up over repeated DPI changes.
void TForm1::ApplyDpi(std::int32_t dpi) {
  Scaling.dpi = dpi > 0 ? dpi : kDesignDpi;
  List1.SetItemHeight(Scaling(13));
  List2.SetItemHeight(Scaling(13));
  // row walks kDesign in step with the macro's control list: the first control takes kDesign[0],
  // the next kDesign[1]. Both must keep the same order, or controls get each other's bounds.
  std::size_t row = 0;
#define OSTREL_SCALE_CONTROL(kind, name, ...)                                               \
  {                                                                                          \
    const DesignedControl& design = kDesign[row++];                                          \
    name.SetBounds(Scaling(design.left), Scaling(design.top), Scaling(design.width),         \
                   Scaling(design.height));                                                  \
  }
  OSTREL_MAIN_WINDOW_DESIGN(OSTREL_SCALE_CONTROL)
#undef OSTREL_SCALE_CONTROL
  // The system's dialog face for the design's 8-point MS Sans Serif: the raster MS Sans Serif has
  // the glyphs of one code page only, and the Russian texts would show as boxes on any system
  // whose code page is not Cyrillic.
  SetFont(toolkit::FontSpec{.nameUtf8 = "MS Shell Dlg", .height = Scaling(-11)});
  // This follows SetFont, so that Font() is already the face and height for the new DPI.
  SettingsWindow.SetFont(Font());
  SetMinSize(Scaling(kDesignWidth), Scaling(kDesignHeight));
  // Last: a new size lays the controls out from their bounds at this DPI.
  SetBounds(Left(), Top(), Scaling(kDesignWidth), Scaling(kDesignHeight));
}

// ApplyDpi leaves the window at the scaled design size, which the suggested rectangle then
// replaces. FormResize is called outright, so the final layout does not depend on SetBounds
// raising a resize.
void TForm1::FormDpiChanged(std::int32_t dpi, toolkit::Rect suggested) {
  ApplyDpi(dpi);
  SetBounds(suggested.left, suggested.top, suggested.Width(), suggested.Height());
  FormResize();
}

void TForm1::LangChange() {
  Context.LanguageIndex = Lang.ItemIndex();
  ApplyLanguageTexts(*this, Context.LanguageIndex);
}

// Each call makes a new store that belongs to the caller and lives as long as the caller keeps it.
model::GestureStore TForm1::OpenStore(const std::string& fileName) const {
  return model::GestureStore(fileName, ProgramFolder);
}

void TForm1::LayOutDesign() {
  const auto place = [](toolkit::Control& control, const DesignedControl& design) {
    control.SetName(std::string(design.name));
    control.SetControlId(design.id);
    control.SetBounds(design.left, design.top, design.width, design.height);
    // A negative tabOrder in the design leaves the control's tab order untouched.
    if (design.tabOrder >= 0) control.SetTabOrder(design.tabOrder);
  };
  std::size_t row = 0;
#define OSTREL_PLACE_CONTROL(kind, name, ...) place(name, kDesign[row++]);
  OSTREL_MAIN_WINDOW_DESIGN(OSTREL_PLACE_CONTROL)
#undef OSTREL_PLACE_CONTROL
  PM.SetName("PM");
  // Menus, their items and the timer have no row in kDesign, so they are named one by one.
  Restore1.SetName("Restore1");
  SettingsLine.SetName("SettingsLine");
  Settings1.SetName("Settings1");
  Exit1.SetName("Exit1");
  Act.SetName("Act");
  N1.SetName("N1");
  N2.SetName("N2");
  N3.SetName("N3");
  N4.SetName("N4");
  N5.SetName("N5");
  ProgramItem.SetName("ProgramItem");
  AllProgramsItem.SetName("AllProgramsItem");
  Timer2.SetName("Timer2");
}

void TForm1::SetInitialState() {
  List2.SetTag(-2);  // no row: the first left click on a row only remembers it
  List2.SetPopupMenu(&Act);
  MSL.SetStyle(toolkit::ComboStyle::DropDown);
  // A line fits the store whole also as the command "*" and the line.
  MSL.SetMaxLength(static_cast<std::int32_t>(model::MaxReadLength) - 1);
  Lang.SetStyle(toolkit::ComboStyle::DropDownList);
  // The order is fixed: the row number becomes Context.LanguageIndex, where 0 means English.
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
  SettingsLine.SetCaption(std::string(toolkit::MenuItem::SeparatorCaption));
  N1.SetDefault(true);
  OD.SetFilter("Executables|*.exe;*.bat;*.com|Images|*.bmp;*.jpg;*.tif;*.gif;*.iff;*.psd|All files|*.*");
  // The filter index counts from 1, so the dialog opens on Executables, the first pair.
  OD.SetFilterIndex(1);
  OD.SetOptions(winapi::OfnHideReadOnly | winapi::OfnPathMustExist | winapi::OfnFileMustExist |
                winapi::OfnEnableSizing);
  // The interval is in milliseconds and is set before the timer is enabled, so its first period is
  // already one second.
  Timer2.SetInterval(1000);
  Timer2.SetEnabled(true);
}

}  // namespace ostrel::shell
