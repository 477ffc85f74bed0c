/*
 * Sets up a window with the program's control layout and sample data, and logs the events that its
 * controls raise, so that the native peers can be tried by hand. The constructor places and fills
 * the controls first and attaches the handlers afterwards. A resize then runs through Layout,
 * which also redraws the picture, while edits of List2 run through OpenEditor and the inline
 * editor's key handler. The handlers share the current language, the tick count and List2's Tag,
 * which holds the row clicked last.
 */
#include "demo_form.h"

#include <string>
#include <string_view>
#include <utility>

#include "dropped_file.h"
#include "platform/winapi_numbers.h"
#include "shell/control_ids.h"
#include "shell/window_design.h"
#include "texts/program_texts.h"

namespace ostrel::toolkit::win32::demo {

namespace {

// Any button other than left or right is logged as "middle".
std::string ButtonName(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return "left";
    case MouseButton::Right:
      return "right";
    default:
      return "middle";
  }
}

std::string PointText(std::int32_t x, std::int32_t y) {
  return std::to_string(x) + "," + std::to_string(y);
}

// One language's captions. The members are views and pointers to constant text, so nothing here is
// owned or freed.
struct Texts {
  std::string_view start;
  std::string_view record;
  const char* remove;
  const char* scale;
  const char* advanced;
  const char* useMouse;
  const char* left;
  const char* right;
  const char* middle;
  const char* about;
  const char* autoload;
  const char* listHint;
  const char* menu[5];
};

// The index is the language number: 0 English, 1 Russian. It must follow the order of the items
// added to lang_, whose index the language handler turns into language_.
constexpr Texts kTexts[] = {
    {texts::Start.english,
     texts::Record.english,
     "Delete",
     "Symbol Scale:",
     "Advanced Record",
     "Use mouse button",
     "Left",
     "Right",
     "Middle",
     "About",
     "Autoload",
     "File and commands list",
     {"File", "Command", "Custom", "Mail", "Link"}},
    {texts::Start.russian,
     texts::Record.russian,
     "Удалить",
     "Масштаб символа:",
     "Точная запись",
     "Использовать кнопки мыши",
     "Левая",
     "Правая",
     "Средняя",
     "О программе",
     "Автозагрузка",
     "Список команд и файлов",
     {"Файл", "Команда", "Своё", "Письмо", "Ссылка"}},
};

}  // namespace

DemoForm::DemoForm(Application& application, platform::ShellServices& shell,
                   platform::WindowSystem& windows, EventLog& log, bool hideOnActivate)
    : application_(application),
      shell_(shell),
      windows_(windows),
      log_(log),
      hideOnActivate_(hideOnActivate) {
  // Filling the controls before Wire means that none of the handlers attached there can log or
  // react to these initial values.
  Build();
  Wire();
}

void DemoForm::Build() {
  SetCaption("Ostrel peers demo — проверка");
  SetBounds(0, 0, shell::kDesignWidth, shell::kDesignHeight);
  SetMinSize(shell::kDesignWidth, shell::kDesignHeight);
  SetCenteredOnScreen(true);
  // The form's OnKeyPress relies on this to see a key before the focused control does.
  SetKeyPreview(true);

  // The program's own design places the demo's controls, each by its name.
  const std::pair<std::string_view, Control*> controls[] = {
      {"Image1", &image1_},     {"Label1", &label1_},     {"Button1", &button1_},   {"Button2", &button2_},
      {"List1", &list1_},       {"Button3", &button3_},   {"List2", &list2_},       {"CB2", &cb2_},
      {"Button4", &button4_},   {"GB", &gb_},             {"UseMouse", &useMouse_}, {"UseLeft", &useLeft_},
      {"UseRight", &useRight_}, {"UseMiddle", &useMiddle_}, {"MSL", &msl_},         {"Button5", &button5_},
      {"Button6", &button6_},   {"Lang", &lang_},         {"SE", &se_},             {"Button7", &button7_},
      {"CheckBox1", &checkBox1_},
  };
  // Controls and design entries are matched by name alone. An entry without a control here is
  // passed over, and a control whose name matches no entry gets no name, id or bounds from this
  // loop. The names also appear in the log lines.
  for (const shell::DesignedControl& design : shell::kDesign) {
    for (const auto& [name, control] : controls) {
      if (name != design.name) continue;
      control->SetName(std::string(design.name));
      control->SetControlId(design.id);
      control->SetBounds(design.left, design.top, design.width, design.height);
      // A negative tab order in the design means that none is set.
      if (design.tabOrder >= 0) control->SetTabOrder(design.tabOrder);
    }
  }
  button4_.SetVisible(false);
  useLeft_.SetEnabled(false);
  useRight_.SetEnabled(false);

  // Every third row from 0 is a path, the others are script commands: row 0 ends in app0.exe, row
  // 1 reads "*Script 1". The byte 0xE9 followed by a backslash is not valid UTF-8, so these rows
  // try text in a single-byte code page. The backslash also ends the hex escape; without it the
  // "a" of "app" would be read as another digit.
  for (int row = 0; row < 40; ++row) {
    list1_.Add(std::to_string(row));
    list2_.Add(row % 3 == 0 ? "C:\\Program Files\\caf\xe9\\app" + std::to_string(row) + ".exe"
                            : "*Script " + std::to_string(row));
  }
  list1_.SetItemIndex(0);

  msl_.SetStyle(ComboStyle::DropDown);
  msl_.Add("Notepad,,Run(\"notepad\")");
  msl_.Add("Calc,,Run(\"calc\")");
  // Matches neither item, which a DropDown combo box permits because its text can be typed.
  msl_.SetText("typed text");
  lang_.SetStyle(ComboStyle::DropDownList);
  lang_.Add("English");
  lang_.Add("Russian");
  lang_.SetItemIndex(0);

  se_.SetMinValue(1);
  se_.SetMaxValue(30);
  se_.SetValue(1);

  inlineEditor_.SetName(std::string(shell::kInlineEditor.name));
  inlineEditor_.SetControlId(shell::kInlineEditor.id);
  // With the list as parent, the editor's bounds are in the list's own coordinates, so OpenEditor
  // can use ItemRect without converting it.
  inlineEditor_.SetParentWindow(&list2_);
  inlineEditor_.SetBounds(0, 0, 100, 21);
  inlineEditor_.SetVisible(false);

  n1_.SetDefault(true);
  list2_.SetPopupMenu(&act_);
  // The Tag remembers the row clicked last. -2 equals neither a row nor the -1 of "no selection",
  // so the first click on a row only marks it and does not open the editor.
  list2_.SetTag(-2);
  timer2_.SetInterval(1000);
  SetTexts(0);
}

// Expects 0 or 1, as the index is not checked. It also puts Button1 back to its start caption,
// even if it was showing the waiting text.
void DemoForm::SetTexts(int language) {
  const Texts& texts = kTexts[language];
  button1_.SetCaption(std::string(texts.start));
  button2_.SetCaption(std::string(texts.record));
  button3_.SetCaption(texts.remove);
  button4_.SetCaption("Hide");
  button5_.SetCaption("Add");
  button6_.SetCaption(texts.remove);
  button7_.SetCaption(texts.about);
  label1_.SetCaption(texts.scale);
  cb2_.SetCaption(texts.advanced);
  useMouse_.SetCaption(texts.useMouse);
  useLeft_.SetCaption(texts.left);
  useRight_.SetCaption(texts.right);
  useMiddle_.SetCaption(texts.middle);
  checkBox1_.SetCaption(texts.autoload);
  list2_.SetHint(texts.listHint);
  button1_.SetHint(language == 0 ? "Symbol recognizing" : "Вводится ли символ");
  se_.SetHint(language == 0 ? "Symbol scale" : "Масштаб отображения символа");
  useLeft_.SetHint(language == 0 ? "To enter symbol use left mouse button"
                                 : "Для ввода использовать левую кнопку мыши");
  MenuItem* items[] = {&n1_, &n2_, &n3_, &n4_, &n5_};
  for (int index = 0; index < 5; ++index) items[index]->SetCaption(texts.menu[index]);
}

// The handlers capture this, so the form must outlive any event that can still reach them.
void DemoForm::Wire() {
  OnCreate = [this] {
    // Registering for drops takes the list's native handle, so it is done on creation and not in
    // the constructor.
    windows_.DragAcceptFiles(list2_.Handle(), true);
    Log("create");
  };
  OnActivate = [this] {
    Log("activate");
    // As the program does at its first activation: hide the window and the application window.
    if (hideOnActivate_) ShowBoth(false);
  };
  OnResize = [this] {
    Log("resize " + std::to_string(ClientWidth()) + "x" + std::to_string(ClientHeight()));
    Layout();
  };
  OnKeyPress = [this](char& key) {
    Log("form key " + std::to_string(static_cast<unsigned char>(key)));
    // A zeroed key counts as handled.
    if (key == '#') key = 0;  // swallowed: never reaches a control
  };
  OnCloseQuery = [this](bool& canClose) {
    Log("close query");
    canClose = true;
  };
  Messages().Set(winapi::WmSysCommand, [this](std::uintptr_t wParam, std::intptr_t) {
    // Windows uses the low four bits of this wParam internally, so they are masked off before the
    // command is logged.
    Log("syscommand " + std::to_string(wParam & winapi::SysCommandMask));
    // Passes the command on, so that moving, sizing and closing the window still work after it has
    // been logged.
    Messages().RequestDefaultHandling();
  });

  // Button1, Button5 and Button6 get handlers of their own below, which replace these; Button2 and
  // Button3 keep them. The pointer is captured by value because the loop variable is gone when a
  // click arrives.
  for (Button* button : {&button1_, &button2_, &button3_, &button5_, &button6_})
    button->OnClick = [this, button] { Log("click " + button->Name()); };
  button1_.OnClick = [this] {
    Log("click Button1");
    const std::string_view start = kTexts[language_].start;
    // Clicks alternate between the two captions. The comparison uses the current language's start
    // text, which SetTexts has put on the button at each language change.
    button1_.SetCaption(std::string(button1_.Caption() == start ? texts::Waiting.english : start));
  };
  button5_.OnClick = [this] {
    // A drop as the shell would make it, on the third row: the list's message map, the drop's
    // point and the toolkit's ItemAtPos must agree.
    Log("click Button5, dropping a file");
    // Index 3 is the row that Build filled with the app3.exe path. Five pixels in from its corner
    // keeps the point off the row's edge.
    PostDroppedFile(list2_.Handle(), "C:\\dropped.txt", list2_.ItemRect(3).left + 5,
                    list2_.ItemRect(3).top + 5);
  };
  button6_.OnClick = [this] {
    // The toolkit's dispatch catches it and shows the default error box; the demo goes on.
    Log("click Button6, raising an error");
    RaiseError("Failed to set data for 'Ostrel'");
  };
  button7_.OnClick = [this] {
    Log("click Button7");
    shell_.MessageBox(Handle(), language_ == 0 ? "About the demo" : "О программе", "About", winapi::MbOk);
    // Logged once the message box has returned, so its place in the log shows when the box was
    // closed.
    Log("about closed");
  };
  for (CheckBox* box : {&cb2_, &useMouse_, &checkBox1_})
    box->OnClick = [this, box] {
      Log("check " + box->Name() + " " + (box->Checked() ? "1" : "0"));
    };
  for (RadioButton* radio : {&useLeft_, &useRight_, &useMiddle_})
    radio->OnClick = [this, radio] { Log("radio " + radio->Name()); };

  list1_.OnClick = [this] { Log("select List1 " + std::to_string(list1_.ItemIndex())); };
  list1_.OnDblClick = [this] { Log("dblclick List1"); };
  list1_.OnKeyUp = [this](std::uint16_t key) { Log("keyup List1 " + std::to_string(key)); };
  list2_.OnClick = [this] { Log("select List2 " + std::to_string(list2_.ItemIndex())); };
  list2_.OnDblClick = [this] { Log("dblclick List2"); };
  // Any press in the list drops an open edit without saving it. This comes before the matching
  // mouse-up, which may then open the editor afresh.
  list2_.OnMouseDown = [this](MouseButton button, std::int32_t x, std::int32_t y) {
    Log("mousedown List2 " + ButtonName(button) + " " + PointText(x, y));
    inlineEditor_.SetText("");
    inlineEditor_.SetVisible(false);
  };
  list2_.OnMouseUp = [this](MouseButton button, std::int32_t x, std::int32_t y) {
    Log("mouseup List2 " + ButtonName(button) + " " + PointText(x, y) + " row " +
        std::to_string(list2_.ItemAtPos({x, y}, true)));
    // Only a left click on a selected row counts. From the initial Tag of -2, a click on row 5
    // sets the Tag to 5, a second click there opens the editor, and a click on row 7 just moves
    // the Tag to 7.
    if (button != MouseButton::Left || list2_.ItemIndex() < 0) return;
    if (list2_.ItemIndex() == list2_.Tag())
      OpenEditor("");
    else
      list2_.SetTag(list2_.ItemIndex());
  };
  list2_.OnContextPopup = [this](std::optional<Point> at, bool&) {
    inlineEditor_.SetText("");
    inlineEditor_.SetVisible(false);
    // No point means that the menu was asked for from the keyboard: the list then supplies a
    // position, and the row is the selected one instead of the one under the mouse.
    const Point position = at.value_or(list2_.KeyboardMenuPoint());
    const std::int32_t row = at ? list2_.ItemAtPos(position, true) : list2_.ItemIndex();
    Log("contextpopup List2 " + PointText(position.x, position.y) + " row " + std::to_string(row));
    // The menu's handlers work on the selected row, so the row under the mouse is selected first.
    // A click below the rows leaves the selection as it was.
    if (row >= 0) list2_.SetItemIndex(row);
  };
  list2_.Messages().Set(winapi::WmDropFiles, [this](std::uintptr_t wParam, std::intptr_t) {
    const auto drop = static_cast<platform::DropHandle>(wParam);
    const std::uint32_t count = shell_.DroppedFileCount(drop);
    const Point point = shell_.DropPoint(drop);
    const std::string file = count == 1 ? shell_.DroppedFile(drop, 0, 256) : std::string();
    // Finishing the drop releases its handle, so the count, point and file name are all read
    // before this.
    shell_.FinishDrop(drop);
    const std::int32_t row = list2_.ItemAtPos(point, true);
    Log("drop " + std::to_string(count) + " " + file + " row " + std::to_string(row));
    // A drop of several files, or one that misses the rows, is logged but changes nothing.
    if (count == 1 && row >= 0) list2_.SetItem(row, file);
  });

  const char* prefixes[] = {"", "", "", "mailto:", "http://"};
  MenuItem* items[] = {&n1_, &n2_, &n3_, &n4_, &n5_};
  // Each handler holds its own copies of the index and prefix, since the loop variable and the
  // array end with Wire. N1 and N2 only log; N3 to N5 open the editor, the last two with a prefix.
  for (int index = 0; index < 5; ++index)
    items[index]->OnClick = [this, index, prefix = std::string(prefixes[index])] {
      Log("menu N" + std::to_string(index + 1));
      if (index >= 2) OpenEditor(prefix);
    };

  inlineEditor_.OnKeyPress = [this](char& key) {
    Log("editor key " + std::to_string(static_cast<unsigned char>(key)));
    // 27 is Esc, which discards the text; 13 is Enter, which stores it in the selected row. Empty
    // text leaves the row unchanged.
    if (key == 27) {
      inlineEditor_.SetText("");
      inlineEditor_.SetVisible(false);
    } else if (key == 13) {
      const std::int32_t row = list2_.ItemIndex();
      if (!inlineEditor_.Text().empty() && row >= 0) list2_.SetItem(row, inlineEditor_.Text());
      // Must come before the text is cleared, or the log would show an empty entry.
      Log("editor enter " + inlineEditor_.Text());
      inlineEditor_.SetText("");
      inlineEditor_.SetVisible(false);
    }
  };
  inlineEditor_.OnChange = [this] { Log("editor text " + inlineEditor_.Text()); };

  msl_.OnChange = [this] {
    Log("change MSL " + std::to_string(msl_.ItemIndex()) + " " + msl_.Text());
  };
  lang_.OnChange = [this] {
    // Any index but 1, including -1 for no selection, falls back to English, which keeps the index
    // into kTexts in range.
    language_ = lang_.ItemIndex() == 1 ? 1 : 0;
    Log("change Lang " + std::to_string(lang_.ItemIndex()));
    SetTexts(language_);
  };
  se_.OnChange = [this] {
    Log("change SE " + se_.Text() + " value " + std::to_string(se_.Value()));
  };

  image1_.OnMouseUp = [this](MouseButton button, std::int32_t x, std::int32_t y) {
    Log("mouseup Image1 " + ButtonName(button) + " " + PointText(x, y));
    // A mark where the button came up: the peer must repaint what the program drew.
    Canvas& canvas = image1_.Canvas();
    // Red marks a left button, blue any other. The square reaches from 3 before the point to 4
    // past it: at x = 50 that is 47 to 54, or 7 pixels with 50 in the middle when the right edge
    // is left out, as in GDI.
    canvas.SetBrushColor(button == MouseButton::Left ? kRed : kBlue);
    canvas.FillRect({x - 3, y - 3, x + 4, y + 4});
  };
  image1_.OnDblClick = [this] { Log("dblclick Image1"); };

  timer2_.OnTimer = [this] {
    // A few ticks are enough to see that the timer runs.
    if (++ticks_ <= 3) Log("tick " + std::to_string(ticks_));
    // ... and is shown again later (from its tray icon): that must raise no second activation.
    if (hideOnActivate_ && ticks_ == 2) {
      ShowBoth(true);
      windows_.SetForegroundWindow(Handle());
      Log("shown again");
    }
  };
}

// The form and the application window have separate handles, so both must be switched together or
// one would stay behind in the other state.
void DemoForm::ShowBoth(bool show) {
  const int command = show ? winapi::SwShow : winapi::SwHide;
  windows_.ShowWindow(Handle(), command);
  windows_.ShowWindow(application_.Handle(), command);
  Log(show ? "show both" : "hide both");
}

// Opens the inline editor over the selected row, with the prefix put before the row's text;
// without a selected row it does nothing. The list is not changed until Enter is pressed in the
// editor.
void DemoForm::OpenEditor(const std::string& prefix) {
  const std::int32_t row = list2_.ItemIndex();
  if (row < 0) return;
  const Rect rect = list2_.ItemRect(row);
  inlineEditor_.SetText(prefix + list2_.Item(row));
  // The selection starts after the prefix, so typing replaces the old text and keeps the prefix. A
  // seven-character prefix starts it at position 7.
  inlineEditor_.SetSelStart(static_cast<std::int32_t>(prefix.size()));
  inlineEditor_.SetSelLength(static_cast<std::int32_t>(inlineEditor_.Text().size()));
  inlineEditor_.SetBounds(0, rect.top, rect.right - rect.left, inlineEditor_.Height());
  // Shown before it takes the focus, since a hidden control is no place for the keyboard.
  inlineEditor_.SetVisible(true);
  inlineEditor_.SetFocus();
  Log("editor open row " + std::to_string(row) + " top " + std::to_string(rect.top));
}

// Keeps the right and bottom distances fixed while the picture and lists take up the change in
// size. A client area of 800 by 600 gives a picture of 423 by 511, List1 at x = 422, List2 at x =
// 468 and the upper button row at y = 518. The minimum size set in Build guards against widths and
// heights too small for these subtractions.
void DemoForm::Layout() {
  const std::int32_t w = ClientWidth();
  const std::int32_t h = ClientHeight();
  image1_.SetBounds(image1_.Left(), image1_.Top(), w - 377, h - 89);
  button1_.SetTop(h - 82);
  button2_.SetTop(h - 82);
  list2_.SetBounds(w - 332, list2_.Top(), list2_.Width(), h - 89);
  list1_.SetBounds(w - 378, list1_.Top(), list1_.Width(), h - 89);
  button3_.SetBounds(w - 346, h - 82, button3_.Width(), button3_.Height());
  button4_.SetBounds(w - 77, h - 82, button4_.Width(), button4_.Height());
  gb_.SetBounds(w - 269, h - 87, gb_.Width(), gb_.Height());
  cb2_.SetTop(h - 47);
  se_.SetBounds(w - 346, h - 52, se_.Width(), se_.Height());
  checkBox1_.SetBounds(w - 260, h - 45, checkBox1_.Width(), checkBox1_.Height());
  label1_.SetTop(h - 45);
  msl_.SetBounds(msl_.Left(), h - 24, w - 171, msl_.Height());
  button5_.SetBounds(w - 156, h - 26, button5_.Width(), button5_.Height());
  button6_.SetBounds(w - 76, h - 26, button6_.Width(), button6_.Height());
  button7_.SetBounds(w - 148, h - 44, button7_.Width(), button7_.Height());
  lang_.SetBounds(w - 81, h - 75, lang_.Width(), lang_.Height());
  // The bitmap must have its new size before DrawPicture, which takes the area to clear from it.
  image1_.Picture().SetSize(image1_.Width(), image1_.Height());
  DrawPicture();
}

// Repaints the whole picture, so marks left by earlier mouse clicks disappear at each resize. The
// sample stroke has fixed coordinates and does not scale with the window.
void DemoForm::DrawPicture() {
  Canvas& canvas = image1_.Canvas();
  canvas.SetBrushColor(kWhite);
  canvas.FillRect({0, 0, image1_.Picture().Width(), image1_.Picture().Height()});
  canvas.SetPenColor(kBlue);
  canvas.SetBrushColor(kBlue);
  // The box from 47 to 53 and 57 to 63 centres the dot on (50, 60), where the black line starts.
  canvas.Ellipse(47, 57, 53, 63);
  canvas.SetPenColor(kBlack);
  canvas.MoveTo(50, 60);
  canvas.LineTo(150, 60);
  canvas.LineTo(150, 160);
  canvas.SetPenColor(kRed);
  // The arrowhead has two short strokes from the line's end at (150, 160). LineTo moves the pen,
  // so it has to go back to the tip before the second one.
  canvas.MoveTo(150, 160);
  canvas.LineTo(140, 150);
  canvas.MoveTo(150, 160);
  canvas.LineTo(160, 150);
}

}  // namespace ostrel::toolkit::win32::demo
