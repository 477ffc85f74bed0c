#pragma once
// A context menu (the tray menu, the command list's menu) and its items.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/component.h"

namespace ostrel::toolkit {

class PopupMenu;

class MenuItem {
 public:
  // Appends itself to the menu.
  explicit MenuItem(PopupMenu& menu);
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Caption() const { return caption_; }  // UTF-8
  void SetCaption(std::string captionUtf8);
  // An item captioned SeparatorCaption is a separator line: it shows no text and cannot be chosen.
  static constexpr std::string_view SeparatorCaption = "-";
  bool IsSeparator() const { return caption_ == SeparatorCaption; }
  // The default item is shown in bold.
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);

  PopupMenu* Menu() const { return menu_; }

  std::function<void()> OnClick;
  // From code: OnClick now, nested; an exception reaches the caller.
  void Click();
  // The user chose the item: OnClick through the dispatch; nothing for a separator.
  void UserClicked();

 private:
  friend class PopupMenu;
  void Notify();
  PopupMenu* menu_;
  std::string name_;
  std::string caption_;
  bool default_ = false;
};

class PopupMenu : public Component {
 public:
  explicit PopupMenu(Form* owner = nullptr);
  ~PopupMenu() override;

  // In menu order (the order the items were made).
  const std::vector<MenuItem*>& Items() const { return items_; }
  std::int32_t IndexOf(const MenuItem& item) const;

  // Opens the menu with its top-left corner at the screen point, through the peer (modal: the
  // chosen item's OnClick may run before this returns). Every request is recorded, with or without
  // a peer.
  void Popup(std::int32_t x, std::int32_t y);
  const std::vector<Point>& PopupRequests() const { return popupRequests_; }

  // Raised as the system's loop of the open menu begins and as it ends, before a chosen item's
  // OnClick: in between, the menu has the mouse and the keyboard.
  std::function<void()> OnPopup;
  std::function<void()> OnClose;
  // The peer reports the menu's loop: begun, ended.
  void UserLoopBegan();
  void UserLoopEnded();

  PopupMenuPeer* GetPeer() const { return peer_.get(); }
  void CreatePeer(PeerFactory& factory) override;
  void DestroyPeer() override;
  bool HasPeer() const override { return peer_ != nullptr; }

 private:
  friend class MenuItem;
  void ItemChanged(const MenuItem& item);
  void Dispatch(const std::function<void()>& action) const { DispatchUserEvent(action); }
  std::vector<MenuItem*> items_;
  std::vector<Point> popupRequests_;
  bool peerTried_ = false;
  std::unique_ptr<PopupMenuPeer> peer_;
};

}  // namespace ostrel::toolkit
