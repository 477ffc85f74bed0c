#include "toolkit/win32/combo_box_peer.h"

#include "toolkit/win32/user_data_field.h"

namespace ostrel::toolkit::win32 {

namespace {

// Rows shown when the list drops down; the window's height includes them.
constexpr int kDropDownRows = 8;

// Posted to the combo box's own window after its list closed; the peer's subclass takes it.
UINT ListClosedMessage() {
  static const UINT message = RegisterWindowMessageW(L"OstrelComboBoxListClosed");
  return message;
}

}  // namespace

ComboBoxPeer::ComboBoxPeer(ComboBox& comboBox, HINSTANCE instance)
    : ControlWindow(comboBox, instance), comboBox_(comboBox) {
  const DWORD style = comboBox_.Style() == ComboStyle::DropDown ? CBS_DROPDOWN : CBS_DROPDOWNLIST;
  Create(L"COMBOBOX", style | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0, L"");
  if (!Window()) return;
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (comboBox_.Style() == ComboStyle::DropDown && GetComboBoxInfo(Window(), &info)) {
    field_ = info.hwndItem;
    AdoptWindow(field_, Extra::Inner);
  }
  ApplyingScope applying(*this);
  ApplyMaxLength();
  FillItems();
  PlaceWindows();
}

void ComboBoxPeer::ApplyProperty(Property property, std::int32_t index) {
  HWND window = Window();
  switch (property) {
    case Property::ItemInserted:
      if (index >= 0 && index < comboBox_.Count())
        SendMessageA(
            window, CB_INSERTSTRING, static_cast<WPARAM>(index),
            reinterpret_cast<LPARAM>(comboBox_.Items()[static_cast<std::size_t>(index)].c_str()));
      ApplyText();
      break;
    case Property::MaxLength:
      ApplyMaxLength();
      break;
    case Property::ItemsAdded:
      AddItems(index);
      ApplyText();
      break;
    case Property::ItemDeleted:
      SendMessageW(window, CB_DELETESTRING, static_cast<WPARAM>(index), 0);
      ApplyText();
      break;
    case Property::ItemsCleared:
      SendMessageW(window, CB_RESETCONTENT, 0, 0);
      ApplyText();
      break;
    case Property::ItemIndex:
      ApplySelection();
      ApplyText();
      break;
    case Property::Text:
      if (comboBox_.Style() == ComboStyle::DropDownList)
        ApplySelection();
      else
        ApplyText();
      break;
    default:
      break;
  }
}

void ComboBoxPeer::ApplyMaxLength() {
  if (comboBox_.Style() == ComboStyle::DropDown)
    SendMessageW(Window(), CB_LIMITTEXT, static_cast<WPARAM>(comboBox_.MaxLength()), 0);
}

void ComboBoxPeer::FillItems() {
  SendMessageW(Window(), CB_RESETCONTENT, 0, 0);
  AddItems(0);
  ApplySelection();
  ApplyText();
}

void ComboBoxPeer::AddItems(std::int32_t first) {
  HWND window = Window();
  const std::vector<std::string>& items = comboBox_.Items();
  if (first < 0 || static_cast<std::size_t>(first) >= items.size()) return;
  // Thousands of lines: room for them at once, and no drawing until the last is in.
  std::size_t bytes = 0;
  for (std::size_t i = static_cast<std::size_t>(first); i < items.size(); ++i) bytes += items[i].size() + 1;
  SendMessageW(window, WM_SETREDRAW, FALSE, 0);
  SendMessageW(window, CB_INITSTORAGE, static_cast<WPARAM>(items.size() - static_cast<std::size_t>(first)),
               static_cast<LPARAM>(bytes));
  for (std::size_t i = static_cast<std::size_t>(first); i < items.size(); ++i)
    SendMessageA(window, CB_INSERTSTRING, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(items[i].c_str()));
  SendMessageW(window, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(window, nullptr, TRUE);
}

void ComboBoxPeer::ApplySelection() {
  SendMessageW(Window(), CB_SETCURSEL, static_cast<WPARAM>(comboBox_.ItemIndex()), 0);
}

void ComboBoxPeer::ApplyText() {
  if (!field_) return;
  if (UserDataFieldText(field_) != comboBox_.Text())
    SetWindowTextA(Window(), comboBox_.Text().c_str());
}

std::int32_t ComboBoxPeer::NativeSelection() const {
  return static_cast<std::int32_t>(SendMessageW(Window(), CB_GETCURSEL, 0, 0));
}

void ComboBoxPeer::PlaceWindows() {
  // The control's height is the closed box's; the window also holds the dropped-down list.
  const Rect bounds = Subject().BoundsRect();
  const auto rowHeight = static_cast<int>(SendMessageW(Window(), CB_GETITEMHEIGHT, 0, 0));
  const int listHeight = (rowHeight > 0 ? rowHeight : 13) * kDropDownRows + 2;
  SetWindowPos(Window(), nullptr, bounds.left, bounds.top, bounds.Width(),
               bounds.Height() + listHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ComboBoxPeer::ReportEdit() {
  if (!field_) return;
  std::optional<std::string> text = UserDataFieldText(field_);
  if (!text) {
    {
      ApplyingScope applying(*this);
      RestoreUserDataField(field_, comboBox_.Text());
    }
    // The refused edit may still have dropped the box's selection.
    if (NativeSelection() == comboBox_.ItemIndex()) return;
    text = comboBox_.Text();
  }
  comboBox_.UserTextChanged(*text, NativeSelection());
}

void ComboBoxPeer::ReportListClosedLater() {
  if (listClosedPending_) return;
  listClosedPending_ = PostMessageW(Window(), ListClosedMessage(), 0, 0) != FALSE;
}

void ComboBoxPeer::ReportListClosed() {
  listClosedPending_ = false;
  const std::string field = field_ ? UserDataFieldText(field_).value_or(comboBox_.Text()) : "";
  comboBox_.UserListClosed(NativeSelection(), field);
}

std::optional<LRESULT> ComboBoxPeer::OnCommand(HWND, WORD code) {
  switch (code) {
    case CBN_SELCHANGE:
      comboBox_.UserPicked(NativeSelection());
      return 0;
    case CBN_EDITCHANGE:
      ReportEdit();
      return 0;
    case CBN_SELENDOK:
    case CBN_SELENDCANCEL:
    case CBN_CLOSEUP:
      ReportListClosedLater();
      return 0;
    default:
      return std::nullopt;
  }
}

std::optional<LRESULT> ComboBoxPeer::OnMessage(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  if (window == Window() && message == ListClosedMessage()) {
    ReportListClosed();
    return 0;
  }
  if (window == Window() && message == WM_SETTEXT && !Applying() && field_) {
    // Another program set the field's text (the box sends no notification for that): it counts
    // as typed, so the toolkit's text stays the one on the screen.
    const LRESULT result = CallNative(window, message, wParam, lParam);
    ReportEdit();
    return result;
  }
  return ControlWindow::OnMessage(window, message, wParam, lParam);
}

}  // namespace ostrel::toolkit::win32
