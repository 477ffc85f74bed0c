/*
 * Links menu items to the menu that lists them, passes changes to the peer and brings user actions
 * back to the handlers. An item adds itself to its menu's list when constructed and takes itself
 * out when destroyed; the menu does not delete its items. Whichever of the two is destroyed first
 * removes the other's link to it.
 */
#include "toolkit/popup_menu.h"

#include <algorithm>

#include "toolkit/control.h"
#include "toolkit/form.h"

namespace ostrel::toolkit {

MenuItem::MenuItem(PopupMenu& menu) : menu_(&menu) {
  menu.items_.push_back(this);
  Notify();
}

MenuItem::~MenuItem() {
  // The menu was destroyed first and has already cleared this link.
  if (!menu_) return;
  auto& items = menu_->items_;
  items.erase(std::remove(items.begin(), items.end(), this), items.end());
}

void MenuItem::SetCaption(std::string captionUtf8) {
  if (captionUtf8 == caption_) return;
  caption_ = std::move(captionUtf8);
  Notify();
}

void MenuItem::SetDefault(bool isDefault) {
  if (isDefault == default_) return;
  // A menu has one default item at most.
  if (isDefault && menu_)
    for (MenuItem* other : menu_->items_)
      if (other != this && other->default_) {
        other->default_ = false;
        other->Notify();
      }
  default_ = isDefault;
  Notify();
}

void MenuItem::Click() {
  if (OnClick) OnClick();
}

void MenuItem::UserClicked() {
  if (IsSeparator()) return;
  // Without a menu there is no Dispatch to go through, so a handler's exception reaches the
  // caller.
  if (menu_)
    menu_->Dispatch([this] { Click(); });
  else
    Click();
}

void MenuItem::Notify() {
  if (menu_) menu_->ItemChanged(*this);
}

PopupMenu::PopupMenu(Form* owner) : Component(owner) {}

PopupMenu::~PopupMenu() {
  DestroyPeer();
  for (MenuItem* item : items_) item->menu_ = nullptr;
  // Controls keep a pointer to their menu, so those still using this one are reset.
  if (Form* form = Owner())
    for (Control* control : form->Controls())
      if (control->AssignedPopupMenu() == this) control->SetPopupMenu(nullptr);
}

std::int32_t PopupMenu::IndexOf(const MenuItem& item) const {
  auto found = std::find(items_.begin(), items_.end(), &item);
  return found == items_.end() ? -1 : static_cast<std::int32_t>(found - items_.begin());
}

void PopupMenu::Popup(std::int32_t x, std::int32_t y) {
  // The request is recorded even when there is no peer to show the menu.
  popupRequests_.push_back({x, y});
  if (!peer_ && Owner())
    if (PeerFactory* factory = Owner()->GetPeerFactory()) CreatePeer(*factory);
  if (peer_) peer_->Popup({x, y});
}

void PopupMenu::UserLoopBegan() {
  if (OnPopup) Dispatch(OnPopup);
}

void PopupMenu::UserLoopEnded() {
  if (OnClose) Dispatch(OnClose);
}

void PopupMenu::CreatePeer(PeerFactory& factory) {
  if (peer_ || peerTried_) return;
  // A factory that answered nullptr is not asked again until DestroyPeer clears this flag.
  peerTried_ = true;
  peer_ = factory.CreatePeer(*this);
}

void PopupMenu::DestroyPeer() {
  peer_.reset();
  peerTried_ = false;
}

void PopupMenu::ItemChanged(const MenuItem& item) {
  if (peer_) peer_->Changed(Property::MenuItemChanged, IndexOf(item));
}

}  // namespace ostrel::toolkit
