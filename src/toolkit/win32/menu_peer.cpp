#include "toolkit/win32/menu_peer.h"

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/win32/text_encoding.h"

namespace ostrel::toolkit::win32 {

MenuPeer::MenuPeer(PopupMenu& menu) : menu_(menu) {}

HWND MenuPeer::OwnerWindow() const {
  Form* form = menu_.Owner();
  if (!form) return nullptr;
  if (form->GetPeer()) return reinterpret_cast<HWND>(form->GetPeer()->Handle());
  const Application* application = form->GetApplication();
  return application ? reinterpret_cast<HWND>(application->Handle()) : nullptr;
}

void MenuPeer::Popup(Point screenPosition) {
  HWND owner = OwnerWindow();
  HMENU menu = CreatePopupMenu();
  if (!owner || !menu) {
    if (menu) DestroyMenu(menu);
    return;
  }
  // Command n stands for the item at position n - 1; 0 is "nothing chosen".
  const auto& items = menu_.Items();
  for (std::size_t position = 0; position < items.size(); ++position) {
    const UINT command = static_cast<UINT>(position + 1);
    if (items[position]->IsSeparator()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    AppendMenuW(menu, MF_STRING, command, Utf8ToWide(items[position]->Caption()).c_str());
    if (items[position]->Default()) SetMenuDefaultItem(menu, command, FALSE);
  }
  // A menu of a window that is not in the foreground would not close when the user clicks
  // elsewhere; the posted message lets the system finish the menu's own loop.
  SetForegroundWindow(owner);
  menu_.UserLoopBegan();
  const auto chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON,
                     screenPosition.x, screenPosition.y, 0, owner, nullptr));
  menu_.UserLoopEnded();
  PostMessageW(owner, WM_NULL, 0, 0);
  DestroyMenu(menu);
  // The item is looked up now: a handler that ran while the menu was open may have changed them.
  if (chosen >= 1 && chosen <= menu_.Items().size()) menu_.Items()[chosen - 1]->UserClicked();
}

}  // namespace ostrel::toolkit::win32
