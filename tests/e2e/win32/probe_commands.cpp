/*
 * Carries out one uiprobe command against a running program, by window messages and window
 * queries, and appends tab-separated records to out. RunProbeCommand matches the first argument
 * with a command name and calls its handler, or offers the arguments to three further groups of
 * commands. The handlers look up the windows anew and keep nothing between commands. Failures
 * leave as ProbeError, while the returned number is the command's result. Clicks, keys and drops
 * are posted, so a return does not mean that the program has handled them.
 */
#include "probe_commands.h"

#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>

#include "dialog_commands.h"
#include "probe_input_commands.h"
#include "probe_report_commands.h"
#include "probe_shell_commands.h"
#include "probe_text.h"
#include "probe_window.h"
#include "kelvo/test_route.h"
#include "shell/control_ids.h"
#include "toolkit/win32/window_classes.h"

namespace ostrel::e2e {

// Neighbouring literals join into one string, so a line ends only where a \n stands; two records
// below are split over two literals that way. The doubled backslashes print as the escapes a user
// has to type.
const char kProbeUsage[] =
    "usage: uiprobe <command> [arguments]\n"
    "  wait-window <timeout-ms>   wait for the main window; prints its window record\n"
    "  press <caption> <text>     posts BM_CLICK to the button or check box with that text (no\n"
    "                             '&') in another program's window of that caption; exit code 1\n"
    "                             while there is none\n"
    "  texts <caption>            the static texts of another program's windows of that caption\n"
    "  run-line <command line>    runs it as Windows runs a logon's commands; prints its exit code\n"
    "  list                       the main window and every named control\n"
    "  rows <Name>                rows and selection of a list box or combo box\n"
    "  count <Name>               how many rows a list box or combo box has: count <n>\n"
    "  click <Name>               posts BM_CLICK to the control\n"
    "  settext <Name> <text>      sets the control's text (WM_SETTEXT)\n"
    "  select <Name> <index>      selects a row and notifies the parent as a user pick would\n"
    "  key <vk> [Name]            posts key down and up (vk: number, 0x.., or Escape, Return,\n"
    "                             Back, Tab, Space, Delete, Left, Up, Right, Down, Shift)\n"
    "  type <text> [Name]         posts WM_CHAR for every character of text\n"
    "  windows                    the program's top-level windows, with dialogs' children\n"
    "  drop <Name> <x> <y> <file>...  posts WM_DROPFILES for the files, dropped at the point\n"
    "                             (client coordinates of the control)\n"
    "  focus                      the named control that has the keyboard focus, or none\n"
    "  clipboard <text>           puts text on the clipboard (Unicode text)\n"
    "  close                      posts WM_CLOSE to the main window\n"
    "  drop-mouse-hook            has the hook library's test build drop its mouse hook, as\n"
    "                             Windows drops a hook that answered too slowly\n"
    "  resume-notice              sends the hook library's watch the system's resume from sleep\n"
    "                             (PBT_APMRESUMEAUTOMATIC); returns once it has been handled\n"
    "  stall-hook-thread <ms>     has the hook library's test build keep its thread busy for ms\n"
    "  hook-reinstalls            how often the hook library's test build has installed a hook\n"
    "                             again (record: reinstalls <count>)\n"
    "Keys go to the named control, else to the program's focus window, else the main window.\n"
    "Texts given as arguments may use \\\\, \\t, \\n, \\r and \\uXXXX.\n"
    "Records (tab-separated, fields escaped the same way):\n"
    "  window <caption> <visible> <enabled> <left> <top> <width> <height> <client-w> <client-h>\n"
    "  control <name> <id> <class> <text> <enabled> <visible> <left> <top> <width> <height> "
    "<check> <parent>\n"
    "  updown <buddy-name> <left> <top> <width> <height>\n"
    "  row <index> <text>\n"
    "  selection <index>\n"
    "  toplevel <handle> <class> <text> <visible> <enabled> <left> <top> <width> <height> "
    "<owner>\n"
    "  child <parent-handle> <id> <class> <text> <visible> <enabled>\n"
    "  focus <name>               the control the focus window belongs to (empty: none)\n"
    "Control bounds are in the client coordinates of the control's parent; the window's are\n"
    "screen coordinates. visible is the window's own flag; check is - for other controls;\n"
    "parent is the name of the control the control sits in, empty for the main window.\n";

namespace {

// Builds one line of output: the kind, then a tab before each field, and a line break from
// WriteTo. A row with index 3 and text beta becomes row, tab, 3, tab, beta.
class Record {
 public:
  explicit Record(std::string_view kind) : text_(kind) {}
  // Narrow text goes in as it is, so it must hold no tab or line break. Callers use it for names,
  // numbers and text that is already escaped; window texts take the wide overload.
  Record& Add(std::string_view field) {
    text_ += '\t';
    text_ += field;
    return *this;
  }
  Record& Add(std::wstring_view field) { return Add(std::string_view(EscapeField(field))); }
  // Without this overload a wchar_t pointer would turn into bool, which C++ prefers to building a
  // view, and the field would read 1.
  Record& Add(const wchar_t* field) { return Add(std::wstring_view(field)); }
  // A plain int, and so a BOOL, fits this overload and the bool one equally well and would not
  // compile. Hence the casts to long long and the comparisons with FALSE at the calls.
  Record& Add(long long number) { return Add(std::string_view(std::to_string(number))); }
  Record& Add(bool flag) { return Add(flag ? std::string_view("1") : std::string_view("0")); }
  Record& Add(const Bounds& bounds) {
    return Add(static_cast<long long>(bounds.left))
        .Add(static_cast<long long>(bounds.top))
        .Add(static_cast<long long>(bounds.width))
        .Add(static_cast<long long>(bounds.height));
  }
  void WriteTo(std::string& out) const { out += text_ + '\n'; }

 private:
  std::string text_;
};

// The handle's value in decimal. A null handle gives 0, which is what a top-level window without
// an owner shows in its last field.
std::string HandleText(HWND window) {
  return std::to_string(reinterpret_cast<std::uintptr_t>(window));
}

// For commands that cannot work without the program. WaitWindow calls FindMainWindow itself,
// because there a missing window is no error yet.
HWND RequireMainWindow() {
  HWND main = FindMainWindow();
  if (!main) throw ProbeError("no main window");
  return main;
}

// Tells two failures apart: id 0 means the name is not known at all, a null window means the name
// is known but its control was not found under main.
HWND RequireControl(HWND main, const std::wstring& name) {
  const int id = shell::ControlId(ToUtf8(name));
  if (id == 0) throw ProbeError("unknown control name: " + ToUtf8(name));
  HWND control = FindControl(main, id);
  if (!control) throw ProbeError("control not found: " + ToUtf8(name));
  return control;
}

void WriteWindowRecord(HWND main, std::string& out) {
  Record("window")
      .Add(TextOf(main))
      .Add(IsOwnVisible(main))
      .Add(IsWindowEnabled(main) != FALSE)
      .Add(OuterBounds(main))
      .Add(static_cast<long long>(ClientSize(main).width))
      .Add(static_cast<long long>(ClientSize(main).height))
      .WriteTo(out);
}

void WriteControlRecord(HWND main, HWND control, std::string_view name, int id,
                        std::string& out) {
  // A control directly in main gets an empty parent field. For one nested deeper, the parent's id
  // is looked up, since the bounds in this record count from that parent.
  HWND parent = GetParent(control);
  const std::string_view parentName =
      parent == main ? std::string_view()
                     : shell::ControlNameOf(static_cast<std::uint16_t>(GetDlgCtrlID(parent)));
  const auto check = CheckState(control);
  // The dash keeps the number of fields the same for controls that have no check state.
  const std::string checkText = check ? std::to_string(*check) : "-";
  Record("control")
      .Add(name)
      .Add(static_cast<long long>(id))
      .Add(ClassOf(control))
      .Add(TextOf(control))
      .Add(IsWindowEnabled(control) != FALSE)
      .Add(IsOwnVisible(control))
      .Add(BoundsInParent(control))
      .Add(std::string_view(checkText))
      .Add(parentName)
      .WriteTo(out);
}

// Looks for the window every 50 ms and returns 1 when the time is up. The search comes before the
// time check, so a timeout of 0, or one that is no number and reads as 0, still gets one look.
int WaitWindow(const std::vector<std::wstring>& arguments, std::string& out) {
  if (arguments.size() != 2) throw ProbeError("wait-window needs a timeout in milliseconds");
  const DWORD timeout = std::wcstoul(arguments[1].c_str(), nullptr, 10);
  const DWORD start = GetTickCount();
  for (;;) {
    if (HWND main = FindMainWindow()) {
      WriteWindowRecord(main, out);
      return 0;
    }
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 0x20, that is 32 ms.
    if (GetTickCount() - start >= timeout) return 1;
    Sleep(50);
  }
}

int List(std::string& out) {
  HWND main = RequireMainWindow();
  WriteWindowRecord(main, out);
  // Unlike RequireControl, this passes over a control that does not exist at the moment, so the
  // listing shows what is there instead of failing.
  auto writeNamed = [&](std::string_view name, std::uint16_t id) {
    if (HWND window = FindControl(main, id)) WriteControlRecord(main, window, name, id, out);
  };
  for (const auto& control : shell::kDesign) writeNamed(control.name, control.id);
  writeNamed(shell::kInlineEditor.name, shell::kInlineEditor.id);
  // A spin edit is an edit with an up-down beside it; the pair spans the control's bounds.
  for (HWND window : Descendants(main)) {
    // The record joins the buddy's name with the up-down's own bounds, so a reader can pair it
    // with the control record of the same name.
    HWND buddy = UpDownBuddy(window);
    if (!buddy) continue;
    const auto name = shell::ControlNameOf(static_cast<std::uint16_t>(GetDlgCtrlID(buddy)));
    if (!name.empty()) Record("updown").Add(name).Add(BoundsInParent(window)).WriteTo(out);
  }
  return 0;
}

int ListRows(const std::vector<std::wstring>& arguments, std::string& out) {
  if (arguments.size() != 2) throw ProbeError("rows needs a control name");
  const Rows rows = ReadRows(RequireControl(RequireMainWindow(), arguments[1]));
  for (std::size_t index = 0; index < rows.texts.size(); ++index)
    Record("row").Add(static_cast<long long>(index)).Add(rows.texts[index]).WriteTo(out);
  // Written after the rows, and also when there are none, so the output of an empty list is this
  // one record.
  Record("selection").Add(static_cast<long long>(rows.selection)).WriteTo(out);
  return 0;
}

// One message, where rows asks three for each row: cheap on a list of thousands.
int CountRows(const std::vector<std::wstring>& arguments, std::string& out) {
  if (arguments.size() != 2) throw ProbeError("count needs a control name");
  const HWND window = RequireControl(RequireMainWindow(), arguments[1]);
  // List boxes and combo boxes use different message numbers for the same question, so the kind
  // must be known before sending; other classes are refused.
  const bool listBox = IsListBox(window);
  if (!listBox && !IsComboBox(window)) throw ProbeError("not a list box or combo box");
  Record("count").Add(static_cast<long long>(SendWithTimeout(window, listBox ? LB_GETCOUNT : CB_GETCOUNT, 0, 0))).WriteTo(out);
  return 0;
}

int Click(const std::vector<std::wstring>& arguments) {
  if (arguments.size() != 2) throw ProbeError("click needs a control name");
  // Posted, not sent: a click may start one of the program's polling loops, which would keep a
  // sent message from returning until the loop ends.
  PostMessageW(RequireControl(RequireMainWindow(), arguments[1]), BM_CLICK, 0, 0);
  return 0;
}

int SetText(const std::vector<std::wstring>& arguments) {
  if (arguments.size() != 3) throw ProbeError("settext needs a control name and a text");
  // The message carries only a pointer, so the text has to live until the send returns. Windows
  // itself copies a WM_SETTEXT string into the other process.
  const std::wstring text = UnescapeArgument(arguments[2]);
  SendWithTimeout(RequireControl(RequireMainWindow(), arguments[1]), WM_SETTEXT, 0,
                  reinterpret_cast<LPARAM>(text.c_str()));
  return 0;
}

int Select(const std::vector<std::wstring>& arguments) {
  if (arguments.size() != 3) throw ProbeError("select needs a control name and a row index");
  HWND control = RequireControl(RequireMainWindow(), arguments[1]);
  // Text that is no number reads as 0 and selects the first row; -1 clears the selection, as both
  // messages define it.
  const int index = std::wcstol(arguments[2].c_str(), nullptr, 10);
  const bool listBox = IsListBox(control);
  if (!listBox && !IsComboBox(control)) throw ProbeError("select needs a list box or combo box");
  SendWithTimeout(control, listBox ? LB_SETCURSEL : CB_SETCURSEL, index, 0);
  // Setting the selection from outside sends no notification; a user's pick does.
  const WORD code = listBox ? LBN_SELCHANGE : CBN_SELCHANGE;
  // Goes to the control's direct parent, which need not be the main window, and only after the
  // selection was sent, so that a handler reading the row finds the new one.
  PostMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
               reinterpret_cast<LPARAM>(control));
  return 0;
}

// Tries the names first, ignoring case, then a number. Base 0 takes the usual prefixes, so 27,
// 0x1B and 033 all mean Escape. A lone digit is a key code, not the digit's key: 5 is code 5,
// while the key for the digit 5 is 0x35.
UINT ParseVirtualKey(const std::wstring& text) {
  static constexpr struct {
    const wchar_t* name;
    UINT key;
  } kNamedKeys[] = {
      {L"Escape", VK_ESCAPE}, {L"Return", VK_RETURN}, {L"Back", VK_BACK},   {L"Tab", VK_TAB},
      {L"Space", VK_SPACE},   {L"Delete", VK_DELETE}, {L"Left", VK_LEFT},   {L"Up", VK_UP},
      {L"Right", VK_RIGHT},   {L"Down", VK_DOWN},     {L"Shift", VK_SHIFT},
  };
  for (const auto& named : kNamedKeys)
    if (_wcsicmp(named.name, text.c_str()) == 0) return named.key;
  wchar_t* end = nullptr;
  const unsigned long key = std::wcstoul(text.c_str(), &end, 0);
  // The whole text must be used up, so 13x is refused. The upper limit also catches a number too
  // large for the type, for which wcstoul returns its maximum.
  if (text.empty() || *end != L'\0' || key == 0 || key > 0xFE)
    throw ProbeError("not a virtual key: " + ToUtf8(text));
  return static_cast<UINT>(key);
}

// nameIndex is where the optional control name stands in the arguments. A name given there wins;
// next comes the window with the focus, then the main window.
HWND KeyTarget(const std::vector<std::wstring>& arguments, std::size_t nameIndex) {
  HWND main = RequireMainWindow();
  if (arguments.size() > nameIndex) return RequireControl(main, arguments[nameIndex]);
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // Asks for the focus of the main window's thread, because GetFocus would tell only about the
  // probe's own thread.
  if (GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info) && info.hwndFocus)
    return info.hwndFocus;
  return main;
}

int Key(const std::vector<std::wstring>& arguments) {
  if (arguments.size() < 2 || arguments.size() > 3) throw ProbeError("key needs a virtual key");
  const UINT key = ParseVirtualKey(arguments[1]);
  HWND target = KeyTarget(arguments, 2);
  // The scan code belongs in bits 16 to 23 of lParam, and the 1 added below is the repeat count.
  // Escape has scan code 1, so its key down carries 0x10001.
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
  // Posted keys do not change the key state that Windows keeps, so a posted Shift does not by
  // itself make the next key a shifted one.
  PostMessageW(target, WM_KEYDOWN, key, 1 | scan);
  // Bit 30 says the key was down before and bit 31 that it is being released; for Escape the low
  // 32 bits are 0xC0010001.
  PostMessageW(target, WM_KEYUP, key, 1 | scan | (1L << 30) | static_cast<LPARAM>(1UL << 31));
  return 0;
}

int Type(const std::vector<std::wstring>& arguments) {
  if (arguments.size() < 2 || arguments.size() > 3) throw ProbeError("type needs a text");
  HWND target = KeyTarget(arguments, 2);
  // One message for each UTF-16 unit, so a character outside the basic plane arrives as two. No
  // key down or key up goes with them.
  for (const wchar_t c : UnescapeArgument(arguments[1])) PostMessageW(target, WM_CHAR, c, 1);
  return 0;
}

// A drop as the shell makes it: a DROPFILES block, then each path in UTF-16 with its zero, then
// one more zero. The block is made in the program's own memory, where DragQueryFile reads it (a
// block of this process would mean nothing there); it is fixed memory, so its address is its handle.
int Drop(const std::vector<std::wstring>& arguments) {
  // Five arguments are the least: the command, the control, x, y and one file.
  if (arguments.size() < 5) throw ProbeError("drop needs a control name, a point and a file");
  HWND control = RequireControl(RequireMainWindow(), arguments[1]);
  std::wstring names;
  // Each further argument is one path. Two files a and b give a, zero, b, zero, and the zero added
  // after the loop ends the list.
  for (std::size_t index = 4; index < arguments.size(); ++index) {
    names += UnescapeArgument(arguments[index]);
    names += L'\0';
  }
  names += L'\0';
  DROPFILES header{};
  // The offset of the names from the start of the block; they follow the header directly, as the
  // two copies below lay them out.
  header.pFiles = sizeof header;
  header.pt = {std::wcstol(arguments[2].c_str(), nullptr, 10), std::wcstol(arguments[3].c_str(), nullptr, 10)};
  // FALSE marks the point as client coordinates of the control, and fWide tells the reader that
  // the names are UTF-16.
  header.fNC = FALSE;
  header.fWide = TRUE;
  std::vector<char> block(sizeof header + names.size() * sizeof(wchar_t));
  std::memcpy(block.data(), &header, sizeof header);
  std::memcpy(block.data() + sizeof header, names.data(), names.size() * sizeof(wchar_t));

  DWORD processId = 0;
  GetWindowThreadProcessId(control, &processId);
  // Only the rights that allocating and writing memory in the other process need.
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
  if (!process) throw ProbeError("cannot open the program's process");
  void* remote = VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  const bool written =
      remote && WriteProcessMemory(process, remote, block.data(), block.size(), nullptr);
  // Closing the handle does not free the block. It has to stay in the program's memory, as the
  // posted message is read only later.
  CloseHandle(process);
  // Checked before posting, so the program is not handed a null or partly filled block.
  if (!written) throw ProbeError("cannot write the drop into the program's memory");
  PostMessageW(control, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0);
  return 0;
}

struct TopLevelSearch {
  DWORD process = 0;
  std::vector<HWND> windows;
};

// EnumWindows calls this for each top-level window on the desktop; TRUE keeps the enumeration
// going even after a window of another process.
BOOL CALLBACK CollectTopLevel(HWND window, LPARAM search) {
  auto* wanted = reinterpret_cast<TopLevelSearch*>(search);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == wanted->process) wanted->windows.push_back(window);
  return TRUE;
}

int Windows(std::string& out) {
  TopLevelSearch search;
  // The main window serves to find the process, whose top-level windows are then collected whether
  // they are visible or not.
  GetWindowThreadProcessId(RequireMainWindow(), &search.process);
  EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
  for (HWND window : search.windows) {
    Record("toplevel")
        .Add(std::string_view(HandleText(window)))
        .Add(ClassOf(window))
        .Add(TextOf(window))
        .Add(IsOwnVisible(window))
        .Add(IsWindowEnabled(window) != FALSE)
        .Add(OuterBounds(window))
        .Add(std::string_view(HandleText(GetWindow(window, GW_OWNER))))
        .WriteTo(out);
    // Message boxes and other dialogs (the program's own ones too) show their texts in child
    // controls.
    const bool ownDialog = ClassOf(window) == toolkit::win32::kFormClass && window != RequireMainWindow();
    // #32770 is the system's window class for dialogs, message boxes among them. The children of
    // the main window are left out here, since list reports its named controls.
    if (ClassOf(window) != L"#32770" && !ownDialog) continue;
    for (HWND child : Descendants(window))
      Record("child")
          .Add(std::string_view(HandleText(window)))
          .Add(static_cast<long long>(GetDlgCtrlID(child)))
          .Add(ClassOf(child))
          .Add(TextOf(child))
          .Add(IsOwnVisible(child))
          .Add(IsWindowEnabled(child) != FALSE)
          .Add(OuterBounds(child))
          .WriteTo(out);
  }
  return 0;
}

// The named control that the program's focus window is, or is part of (a combo box's field).
int Focus(std::string& out) {
  HWND main = RequireMainWindow();
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // Stays empty when no window has the focus, when the main window itself has it, or when no
  // window on the way up to main has a known name. The climb ends at the first name found.
  std::string_view name;
  if (GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info))
    for (HWND window = info.hwndFocus; window && window != main && name.empty();
         window = GetParent(window))
      name = shell::ControlNameOf(static_cast<std::uint16_t>(GetDlgCtrlID(window)));
  Record("focus").Add(name).WriteTo(out);
  return 0;
}

int Clipboard(const std::vector<std::wstring>& arguments) {
  if (arguments.size() != 2) throw ProbeError("clipboard needs a text");
  const std::wstring text = UnescapeArgument(arguments[1]);
  // Room for the ending zero that CF_UNICODETEXT requires: three characters take (3 + 1) * 2 = 8
  // bytes.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  // The clipboard takes movable global memory, which is why the text is copied in between a lock
  // and an unlock.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) throw ProbeError("no memory for the clipboard");
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  // Fails while another window holds the clipboard open. There is no second try, and the memory is
  // still the probe's to free.
  if (!OpenClipboard(nullptr)) {
    GlobalFree(memory);
    throw ProbeError("the clipboard is busy");
  }
  EmptyClipboard();
  // On success the memory belongs to the system and must not be freed here; only a refusal leaves
  // it with the probe.
  const bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  // Closed before the result is looked at, so that the throw below does not leave the clipboard
  // open to this process.
  CloseClipboard();
  if (!put) {
    GlobalFree(memory);
    throw ProbeError("the clipboard refused the text");
  }
  return 0;
}

}  // namespace

// The order decides who gets a command: a name compared earlier wins over the groups asked after
// it. Exactly one handler runs, and a name that nobody takes ends in the throw at the bottom.
int RunProbeCommand(const std::vector<std::wstring>& arguments, std::string& out) {
  if (arguments.empty()) throw ProbeError("no command");
  const std::wstring& command = arguments[0];
  if (command == L"press") return PressButton(arguments);
  if (command == L"texts") return DialogTexts(arguments, out);
  if (command == L"run-line") return RunCommandLine(arguments, out);
  if (command == L"wait-window") return WaitWindow(arguments, out);
  if (command == L"list") return List(out);
  if (command == L"rows") return ListRows(arguments, out);
  if (command == L"count") return CountRows(arguments, out);
  if (command == L"click") return Click(arguments);
  if (command == L"settext") return SetText(arguments);
  if (command == L"select") return Select(arguments);
  if (command == L"key") return Key(arguments);
  if (command == L"type") return Type(arguments);
  if (command == L"windows") return Windows(out);
  if (command == L"drop") return Drop(arguments);
  if (command == L"focus") return Focus(out);
  if (command == L"clipboard") return Clipboard(arguments);
  if (command == L"drop-mouse-hook") {
    // A message-only window is not found among the ordinary top-level windows, so the search has
    // to name HWND_MESSAGE as the parent. It goes by class alone and does not need the main
    // window.
    const HWND watch = FindWindowExW(HWND_MESSAGE, nullptr, kelvo::WatchWindowClass, nullptr);
    if (!watch) throw ProbeError("no watch window of the hook library");
    PostMessageW(watch, kelvo::DropMouseHookMessage, 0, 0);
    return 0;
  }
  // The test asks whether the group returned a code at all, not whether the code is nonzero, so a
  // result of 0 also ends here.
  if (const auto code = RunInputProbeCommand(arguments, out)) return *code;
  if (command == L"resume-notice") {
    const HWND watch = FindWindowExW(HWND_MESSAGE, nullptr, kelvo::WatchWindowClass, nullptr);
    if (!watch) throw ProbeError("no watch window of the hook library");
    DWORD_PTR result = 0;
    // Sent, not posted, so that success means the watch has handled the notice. The call returns 0
    // when no answer comes within 10 seconds.
    if (!SendMessageTimeoutW(watch, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0, SMTO_NORMAL, 10000,
                             &result))
      throw ProbeError("the hook library's watch did not answer the resume notice");
    return 0;
  }
  if (command == L"hook-reinstalls") {
    const HWND watch = FindWindowExW(HWND_MESSAGE, nullptr, kelvo::WatchWindowClass, nullptr);
    if (!watch) throw ProbeError("no watch window of the hook library");
    DWORD_PTR count = 0;
    // The count comes back as the message's result, which a posted message could not deliver.
    if (!SendMessageTimeoutW(watch, kelvo::ReinstallCountMessage, 0, 0, SMTO_NORMAL, 10000, &count))
      throw ProbeError("the hook library's watch did not answer");
    out += "reinstalls\t" + std::to_string(count) + "\n";
    return 0;
  }
  if (command == L"stall-hook-thread") {
    if (arguments.size() < 2) throw ProbeError("stall-hook-thread needs milliseconds");
    const HWND watch = FindWindowExW(HWND_MESSAGE, nullptr, kelvo::WatchWindowClass, nullptr);
    if (!watch) throw ProbeError("no watch window of the hook library");
    const unsigned long milliseconds = std::wcstoul(arguments[1].c_str(), nullptr, 10);
    // Posted, so the probe returns at once instead of sitting out the stall with the thread.
    // Milliseconds that are no number read as 0.
    PostMessageW(watch, kelvo::StallThreadMessage, static_cast<WPARAM>(milliseconds), 0);
    return 0;
  }
  if (const auto code = RunReportProbeCommand(arguments, out)) return *code;
  if (const auto code = RunShellProbeCommand(arguments, out)) return *code;
  if (command == L"close") {
    // A return of 0 says only that the message was queued; the window may still be open when the
    // probe ends.
    PostMessageW(RequireMainWindow(), WM_CLOSE, 0, 0);
    return 0;
  }
  throw ProbeError("unknown command: " + ToUtf8(command));
}

}  // namespace ostrel::e2e
