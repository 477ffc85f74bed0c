#pragma once
// The native side of a popup menu. The menu is built afresh from the toolkit's items each time it
// opens (captions UTF-8 through the wide API, the default item in bold), tracked at the screen
// point with the owner form's window, and the chosen item is reported as MenuItem::UserClicked.
#include "toolkit/peer.h"
#include "toolkit/popup_menu.h"
#include "toolkit/win32/windows_api.h"

namespace ostrel::toolkit::win32 {

class MenuPeer final : public PopupMenuPeer {
 public:
  explicit MenuPeer(PopupMenu& menu);

  WindowHandle Handle() const override { return 0; }
  // Nothing to do: the next Popup builds the menu from the items as they are then.
  void Changed(Property, std::int32_t) override {}
  void Popup(Point screenPosition) override;

 private:
  HWND OwnerWindow() const;
  PopupMenu& menu_;
};

}  // namespace ostrel::toolkit::win32
