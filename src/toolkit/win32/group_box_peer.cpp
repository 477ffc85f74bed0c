/*
 * Creates the native group box window, keeps its title in step with the toolkit's caption and
 * paints its inside. The caption is read once for creation and again for each Caption change. Of
 * its window's messages only the background erase is answered here; the rest go on to
 * ControlWindow.
 */
#include "toolkit/win32/group_box_peer.h"

#include "toolkit/win32/text_encoding.h"

namespace ostrel::toolkit::win32 {

GroupBoxPeer::GroupBoxPeer(GroupBox& groupBox, HINSTANCE instance)
    : ControlWindow(groupBox, instance), groupBox_(groupBox) {
  // WS_EX_CONTROLPARENT: Tab walks into the group's controls.
  Create(L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
         Utf8ToWide(groupBox_.Caption()));
}

void GroupBoxPeer::ApplyProperty(Property property, std::int32_t) {
  if (property == Property::Caption)
    SetWindowTextW(Window(), Utf8ToWide(groupBox_.Caption()).c_str());
}

}  // namespace ostrel::toolkit::win32

namespace ostrel::toolkit::win32 {

std::optional<LRESULT> GroupBoxPeer::OnMessage(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  if (window == Window() && message == WM_ERASEBKGND) {
    RECT client{};
    GetClientRect(window, &client);
    // WM_ERASEBKGND carries its device context in wParam; answering 1 tells the system that the
    // background is already erased.
    FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
    return 1;
  }
  return ControlWindow::OnMessage(window, message, wParam, lParam);
}

}  // namespace ostrel::toolkit::win32
