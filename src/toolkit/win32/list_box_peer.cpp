/*
 * Mirrors the toolkit's rows, selection and scroll position in a native list box and reports the
 * user's actions back. ApplyProperty runs once the toolkit's list has changed: it gets at most an
 * index and reads the new row, selection or height from listBox_. The native box decides for
 * itself where it scrolls, so the paths that may move the rows end in ReportTopIndex, which brings
 * the toolkit's top row into line.
 */
#include "toolkit/win32/list_box_peer.h"

namespace ostrel::toolkit::win32 {

ListBoxPeer::ListBoxPeer(ListBox& listBox, HINSTANCE instance)
    : ControlWindow(listBox, instance), listBox_(listBox) {
  Create(L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE,
         L"");
  ApplyingScope applying(*this);
  SendMessageW(Window(), LB_SETITEMHEIGHT, 0, listBox_.ItemHeight());
  FillRows();
}

void ListBoxPeer::ApplyProperty(Property property, std::int32_t index) {
  switch (property) {
    case Property::ItemInserted:
      InsertRow(index);
      break;
    case Property::ItemDeleted:
      SendMessageW(Window(), LB_DELETESTRING, static_cast<WPARAM>(index), 0);
      break;
    case Property::ItemReplaced:
      ReplaceRow(index);
      break;
    case Property::ItemsCleared:
      SendMessageW(Window(), LB_RESETCONTENT, 0, 0);
      break;
    case Property::ItemIndex:
      ApplySelection();
      break;
    case Property::TopIndex:
      SendMessageW(Window(), LB_SETTOPINDEX, static_cast<WPARAM>(listBox_.TopIndex()), 0);
      break;
    case Property::ItemHeight:
      SendMessageW(Window(), LB_SETITEMHEIGHT, 0, listBox_.ItemHeight());
      InvalidateRect(Window(), nullptr, TRUE);
      break;
    default:
      return;
  }
  // The native top row can differ from the one asked for. With 10 rows of which 4 fit,
  // LB_SETTOPINDEX 9 stops at 6, and 6 is then reported; deleting rows can scroll the box in the
  // same way.
  ReportTopIndex();
}

void ListBoxPeer::InsertRow(std::int32_t index) {
  // The check guards the access to Items(); besides, LB_INSERTSTRING takes -1 as "append at the
  // end".
  if (index < 0 || index >= listBox_.Count()) return;
  SendMessageA(Window(), LB_INSERTSTRING, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(listBox_.Items()[static_cast<std::size_t>(index)].c_str()));
}

void ListBoxPeer::ReplaceRow(std::int32_t index) {
  if (index < 0 || index >= listBox_.Count()) return;
  // A list box has no message to change a row's text: the row is taken out and put back, the
  // selection and the scroll position kept.
  HWND window = Window();
  // Read before the deletion, which may scroll the box. Redrawing stays off until the row is back,
  // so the gap is not seen.
  const LRESULT top = SendMessageW(window, LB_GETTOPINDEX, 0, 0);
  SendMessageW(window, WM_SETREDRAW, FALSE, 0);
  SendMessageW(window, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
  InsertRow(index);
  // Deleting the selected row clears the native selection, so it is set again from the toolkit's
  // ItemIndex.
  ApplySelection();
  SendMessageW(window, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
  SendMessageW(window, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(window, nullptr, TRUE);
}

void ListBoxPeer::FillRows() {
  HWND window = Window();
  SendMessageW(window, LB_RESETCONTENT, 0, 0);
  for (const std::string& row : listBox_.Items())
    SendMessageA(window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
  ApplySelection();
  SendMessageW(window, LB_SETTOPINDEX, static_cast<WPARAM>(listBox_.TopIndex()), 0);
  ReportTopIndex();
}

void ListBoxPeer::ApplySelection() {
  // An ItemIndex of -1 clears the selection. LB_SETCURSEL sends no LBN_SELCHANGE, so this does not
  // come back as UserSelected.
  SendMessageW(Window(), LB_SETCURSEL, static_cast<WPARAM>(listBox_.ItemIndex()), 0);
}

void ListBoxPeer::ReportTopIndex() {
  if (!Window()) return;
  const LRESULT top = SendMessageW(Window(), LB_GETTOPINDEX, 0, 0);
  // A negative answer is an error and is dropped; an unchanged top row is not reported again.
  if (top >= 0 && top != listBox_.TopIndex()) listBox_.UserScrolled(static_cast<std::int32_t>(top));
}

std::optional<LRESULT> ListBoxPeer::OnCommand(HWND, WORD code) {
  switch (code) {
    case LBN_SELCHANGE:
      // The scroll position goes first, as an arrow key can scroll and select at once: whatever
      // UserSelected sets off then finds the right top row.
      ReportTopIndex();
      listBox_.UserSelected(static_cast<std::int32_t>(SendMessageW(Window(), LB_GETCURSEL, 0, 0)));
      return 0;
    case LBN_DBLCLK:
      listBox_.UserDoubleClicked();
      return 0;
    default:
      return std::nullopt;
  }
}

std::optional<LRESULT> ListBoxPeer::OnMessage(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  switch (message) {
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_MOUSEMOVE:
    case WM_TIMER:
    case WM_SIZE: {
      // Each of these may scroll the rows.
      if (message == WM_SIZE) ControlWindow::OnMessage(window, message, wParam, lParam);
      // The native procedure must run before ReportTopIndex, since it does the scrolling.
      const LRESULT result = CallNative(window, message, wParam, lParam);
      ReportTopIndex();
      return result;
    }
    case WM_CONTEXTMENU:
    case WM_DROPFILES:
    case WM_KEYUP:
      // The program turns points into rows for these: the top row must be the screen's.
      ReportTopIndex();
      break;
    default:
      break;
  }
  return ControlWindow::OnMessage(window, message, wParam, lParam);
}

}  // namespace ostrel::toolkit::win32
