#pragma once
// Native peers: what a control, form, timer or menu needs from the window system, seen from the
// toolkit. The toolkit keeps every piece of state itself; a peer only mirrors it on screen and
// reports what the user did. toolkit/win32 implements these with real windows; without a peer an
// object is plain memory, which is what the tests use.
//
// Contract (both directions):
// - Toolkit -> peer. A setter first stores the new value, then calls the peer's Changed(property,
//   index); the peer reads the value back from its object (it holds a reference to it, given to the
//   factory) and applies it. A setter that does not change the value calls nothing. Changed runs
//   nested in the setter, so a peer must not raise toolkit events from inside it: a native control
//   that echoes a change as a notification (EN_CHANGE after WM_SETTEXT, LBN_SELCHANGE, BN_CLICKED)
//   must drop that echo, because the toolkit has already raised whatever the change calls for.
// - Peer -> toolkit. The user's actions come back through the objects' User...() methods
//   (Button::UserClicked, ListBox::UserSelected, Edit::UserTextChanged, Control::UserMouseUp, ...).
//   They update the state (without calling Changed back, as the native side already shows it) and
//   raise the events through the application's dispatch, so an exception from a handler ends in
//   the default error box. Input on a control that is disabled or hidden (itself or a container
//   above it) is ignored, as the system would not deliver it. What the system changes by itself
//   is reported too (a selection moved without a pick, ComboBox::UserListClosed; a window moved
//   by its parent, Control::UserMoved): after every notification that can change the native
//   state, the peer reads it back, so the toolkit holds what the screen shows.
// - Creation. Peers are created lazily. Application::CreateForm, when the application has a
//   PeerFactory, creates the form's peer (its window) and then, in registration order, the peer of
//   every component the form owns; a control's container and its ParentWindow get their peers
//   first. Components added later get theirs at the next Form::CreatePendingPeers(), which
//   Form::Show(), Application::ProcessMessages() and every Handle() call run. A factory may answer
//   nullptr for a kind it does not show; that object then stays plain memory.
// - Destruction. An object destroys its peer in its destructor (and before it changes owner); by
//   then the object's own kind may already be gone, so a peer must cut its link to the object
//   before it destroys the native window and must not call back into it from its destructor
//   (DestroyWindow sends focus and notification messages). Children are destroyed before their
//   containers in the program, but a peer must still tolerate a native window that the system
//   has destroyed with its parent already.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace ostrel::toolkit {

using platform::IconHandle;
using platform::Point;
using platform::Rect;
using platform::WindowHandle;

class Application;
class Form;
class Button;
class CheckBox;
class GroupBox;
class Label;
class ListBox;
class ComboBox;
class Edit;
class SpinEdit;
class Image;
class Timer;
class PopupMenu;

// What changed, for Changed(property, index). index is the item concerned for the item changes
// (ItemInserted, ItemDeleted, ItemReplaced; for a popup menu MenuItemChanged) and -1 otherwise.
enum class Property {
  ControlId,
  Parent,        // the container or the ParentWindow changed
  Bounds,        // Left, Top, Width, Height (client coordinates of the parent window)
  Enabled,
  Visible,
  Hint,          // UTF-8
  TabOrder,
  PopupMenu,
  Caption,       // UTF-8
  Checked,
  ItemInserted,  // index: the new item's position
  ItemDeleted,   // index: the position it had
  ItemReplaced,  // index: the item whose text changed
  ItemsCleared,
  ItemsAdded,    // index: the first of the items appended at the end
  ItemIndex,
  TopIndex,
  ItemHeight,
  Text,          // 8-bit user data
  Selection,     // SelStart, SelLength
  MaxLength,     // the most characters the user can type into a field
  Limits,        // spin edit MinValue, MaxValue
  Picture,       // the image's bitmap was drawn on or resized: repaint
  // Forms and the application
  Icon,
  Title,         // application title, UTF-8
  Constraints,   // minimum size
  Font,
  KeyPreview,
  Position,      // centred flag
  // Timers
  Interval,
  // Popup menus: an item was added or its caption or default flag changed
  MenuItemChanged,
};

// What every peer has.
class Peer {
 public:
  virtual ~Peer() = default;
  // The native window, 0 when there is none (a timer, a menu).
  virtual WindowHandle Handle() const = 0;
  virtual void Changed(Property property, std::int32_t index) = 0;
};

class ControlPeer : public Peer {
 public:
  // Gives the native control the keyboard focus.
  virtual void SetFocus() = 0;
};

class FormPeer : public Peer {
 public:
  // Shows the window (centred the first time when the form asks for it). The peer reports the
  // resulting size and activation through Form::UserResized and Form::UserActivated.
  virtual void Show() = 0;
  // Called after a close query granted the close: hide the window. (For the main form the
  // application then ends the message loop through ApplicationPeer::Terminate.)
  virtual void Close() = 0;
};

class ApplicationPeer : public Peer {
 public:
  // Runs the message loop until the main form closes or Application::Terminate.
  virtual void RunMessageLoop() = 0;
  virtual void Terminate() = 0;
  // 8-bit user data in the system's code page, as UTF-8 (for the toolkit's own texts that quote
  // it). A peer that knows no code page hands the bytes on as they are.
  virtual std::string UserTextToUtf8(std::string_view userData) const {
    return std::string(userData);
  }
};

class PopupMenuPeer : public Peer {
 public:
  // Shows the menu with its top-left corner at the screen point and tracks it (nested, modal),
  // reporting the tracking's start and end through PopupMenu::UserLoopBegan and UserLoopEnded; a
  // chosen item is reported through MenuItem::UserClicked after the end, before or after this
  // returns.
  virtual void Popup(Point screenPosition) = 0;
};

// Creates the native side of each kind. The reference stays valid for the peer's whole life.
class PeerFactory {
 public:
  virtual ~PeerFactory() = default;
  virtual std::unique_ptr<ApplicationPeer> CreatePeer(Application& application) = 0;
  virtual std::unique_ptr<FormPeer> CreatePeer(Form& form) = 0;
  virtual std::unique_ptr<ControlPeer> CreatePeer(Button& button) = 0;
  virtual std::unique_ptr<ControlPeer> CreatePeer(CheckBox& checkBox) = 0;  // radio buttons too
  virtual std::unique_ptr<ControlPeer> CreatePeer(GroupBox& groupBox) = 0;
  virtual std::unique_ptr<ControlPeer> CreatePeer(Label& label) = 0;
  virtual std::unique_ptr<ControlPeer> CreatePeer(ListBox& listBox) = 0;
  virtual std::unique_ptr<ControlPeer> CreatePeer(ComboBox& comboBox) = 0;
  virtual std::unique_ptr<ControlPeer> CreatePeer(Edit& edit) = 0;
  virtual std::unique_ptr<ControlPeer> CreatePeer(SpinEdit& spinEdit) = 0;
  virtual std::unique_ptr<ControlPeer> CreatePeer(Image& image) = 0;
  virtual std::unique_ptr<Peer> CreatePeer(Timer& timer) = 0;
  virtual std::unique_ptr<PopupMenuPeer> CreatePeer(PopupMenu& popupMenu) = 0;
};

}  // namespace ostrel::toolkit
