#pragma once
// The base of every visible control: identity, place, state common to all kinds, the mouse and
// key events, and the native peer. Setters push to the peer (see peer.h); User...() methods are
// the peer's (or a test's) reports of what the user did.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/component.h"
#include "toolkit/message_map.h"

namespace ostrel::toolkit {

class Container;
class PopupMenu;

enum class MouseButton { Left, Right, Middle };

class Control : public Component {
 public:
  // A control on its own (no parent, no owner form) until SetParent.
  Control();
  // A control in a container; its owner is the container's form.
  explicit Control(Container& parent);
  ~Control() override;

  // --- identity
  // The stable ID the native control carries (from shell/control_ids.h); 0 is none.
  std::uint16_t ControlId() const { return controlId_; }
  void SetControlId(std::uint16_t id);

  Container* Parent() const { return parent_; }
  // Moves the control into another container (or none); the owner becomes that container's form.
  void SetParent(Container* parent);
  // A native parent other than the container (the command list's inline editor lives in the
  // list's window): bounds are then in that control's client coordinates. nullptr: the container.
  Control* ParentWindow() const { return parentWindow_; }
  void SetParentWindow(Control* nativeParent);

  // --- place: client coordinates of the parent window
  std::int32_t Left() const { return bounds_.left; }
  std::int32_t Top() const { return bounds_.top; }
  std::int32_t Width() const { return bounds_.Width(); }
  std::int32_t Height() const { return bounds_.Height(); }
  Rect BoundsRect() const { return bounds_; }
  void SetLeft(std::int32_t left);
  void SetTop(std::int32_t top);
  void SetWidth(std::int32_t width);
  void SetHeight(std::int32_t height);
  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
  // The client area's size: the peer's real one, else the bounds minus ClientInset on each side.
  std::int32_t ClientWidth() const;
  std::int32_t ClientHeight() const;

  // --- state
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // True when the control and every container above it are enabled and visible.
  bool TakesInput() const;
  // Tooltip text, UTF-8; empty: no tooltip.
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hintUtf8);
  std::int32_t TabOrder() const { return tabOrder_; }
  void SetTabOrder(std::int32_t tabOrder);
  // Free for the program's own use.
  std::int32_t Tag() const { return tag_; }
  void SetTag(std::int32_t tag) { tag_ = tag; }
  PopupMenu* AssignedPopupMenu() const { return popupMenu_; }
  void SetPopupMenu(PopupMenu* menu);

  // Asks for the keyboard focus (through the peer); Focused() is the toolkit's view of it.
  void SetFocus();
  bool Focused() const { return focused_; }

  // The native window, creating the peer if the owner form has a factory; 0 without a peer.
  WindowHandle Handle();

  // Messages for this control's own window (WM_DROPFILES on the command list).
  MessageMap& Messages() { return messages_; }

  // --- events
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  // x, y in the control's client coordinates.
  std::function<void(MouseButton button, std::int32_t x, std::int32_t y)> OnMouseDown;
  std::function<void(MouseButton button, std::int32_t x, std::int32_t y)> OnMouseUp;
  // The character typed; setting it to 0 swallows it.
  std::function<void(char& key)> OnKeyPress;
  std::function<void(std::uint16_t virtualKey)> OnKeyUp;
  // A context menu is asked for at position (control client coordinates), or from the keyboard
  // (Shift+F10, the menu key: no position); setting handled keeps the assigned popup menu from
  // opening.
  std::function<void(std::optional<Point> position, bool& handled)> OnContextPopup;

  // Raises OnClick now, nested in the caller, whatever Enabled says; an exception reaches the
  // caller. It changes no state (a check box's tick stays).
  void Click();

  // --- reports from the peer (or a test standing in for the user)
  virtual void UserClicked();
  void UserDoubleClicked();
  void UserMouseDown(MouseButton button, std::int32_t x, std::int32_t y);
  void UserMouseUp(MouseButton button, std::int32_t x, std::int32_t y);
  // A character typed into this control: the form's OnKeyPress sees it first when the form has
  // KeyPreview, then, unless the control refuses it (AcceptsCharacter), this control's. Returns
  // the key left over (0: swallowed or refused, the peer drops it).
  char UserKeyPress(char key);
  void UserKeyUp(std::uint16_t virtualKey);
  // A context menu request: OnContextPopup, then, unless handled, the assigned popup menu opens at
  // screenPosition. clientPosition is none for a request from the keyboard, whose menu the peer
  // opens at KeyboardMenuPoint. Returns whether the toolkit took care of it (handled or a menu
  // opened).
  bool UserContextPopup(std::optional<Point> clientPosition, Point screenPosition);
  // Where a context menu asked for from the keyboard opens, in client coordinates: the top-left
  // corner, or what the control has in focus (a list's selected row).
  virtual Point KeyboardMenuPoint() const { return {0, 0}; }
  // A message for this control's window; see MessageMap.
  MessageOutcome UserMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
  // The system moved the native window (a list box scrolls the windows placed in it along with
  // its rows): Left and Top follow, the size stays, nothing is pushed back.
  void UserMoved(std::int32_t left, std::int32_t top);
  // The peer's real client size and focus.
  void UserClientResized(std::int32_t clientWidth, std::int32_t clientHeight);
  void UserFocusChanged(bool focused) { focused_ = focused; }

  // Width of the border subtracted on each side for ClientWidth/ClientHeight without a peer
  // report (2 for the sunken edge of lists and edits, 0 for the rest).
  virtual std::int32_t ClientInset() const { return 0; }

  // --- peer
  ControlPeer* GetPeer() const { return peer_.get(); }
  // Tests and the win32 side may attach a peer by hand.
  void AttachPeer(std::unique_ptr<ControlPeer> peer);
  void CreatePeer(PeerFactory& factory) override;
  void DestroyPeer() override;
  bool HasPeer() const override { return peer_ != nullptr; }

 protected:
  // Each kind asks the factory for its own peer.
  virtual std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) = 0;
  // Whether a typed character reaches the control (after the form's key preview, before the
  // control's OnKeyPress); a refused one is dropped without a word.
  virtual bool AcceptsCharacter(char) const { return true; }
  // Tells the peer, if there is one.
  void Push(Property property, std::int32_t index = -1);
  // Runs a user event when the control takes input; drops it otherwise.
  void DispatchInput(const std::function<void()>& action);
  static void Raise(const std::function<void()>& handler) {
    if (handler) handler();
  }

 private:
  friend class Container;
  Container* parent_ = nullptr;
  Control* parentWindow_ = nullptr;
  std::uint16_t controlId_ = 0;
  Rect bounds_{};
  bool enabled_ = true;
  bool visible_ = true;
  bool focused_ = false;
  std::string hint_;
  std::int32_t tabOrder_ = 0;
  std::int32_t tag_ = 0;
  PopupMenu* popupMenu_ = nullptr;
  bool peerTried_ = false;
  std::int32_t reportedClientWidth_ = -1;
  std::int32_t reportedClientHeight_ = -1;
  MessageMap messages_;
  std::unique_ptr<ControlPeer> peer_;
};

}  // namespace ostrel::toolkit
