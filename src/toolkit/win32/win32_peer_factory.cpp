/*
 * Prepares the module for the toolkit's windows, then answers each toolkit object with a new peer
 * bound to it. The constructor has to run first, since a peer such as TimerPeer creates its window
 * from a class registered there. The overload is picked by the argument's static type, and the
 * caller owns the returned peer.
 */
#include "toolkit/win32/win32_peer_factory.h"

#include "toolkit/win32/application_window.h"
#include "toolkit/win32/button_peer.h"
#include "toolkit/win32/check_box_peer.h"
#include "toolkit/win32/combo_box_peer.h"
#include "toolkit/win32/edit_peer.h"
#include "toolkit/win32/form_window.h"
#include "toolkit/win32/group_box_peer.h"
#include "toolkit/win32/image_peer.h"
#include "toolkit/win32/label_peer.h"
#include "toolkit/win32/list_box_peer.h"
#include "toolkit/win32/menu_peer.h"
#include "toolkit/win32/spin_edit_peer.h"
#include "toolkit/win32/timer_peer.h"
#include "toolkit/win32/window_classes.h"

namespace ostrel::toolkit::win32 {

Win32PeerFactory::Win32PeerFactory(HINSTANCE instance) : instance_(instance) {
  INITCOMMONCONTROLSEX controls{};
  // InitCommonControlsEx checks this size and fails if it is not set.
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_LISTVIEW_CLASSES;
  InitCommonControlsEx(&controls);
  // Each procedure casts the pointer stored at WM_NCCREATE straight back to its template argument.
  // The type named here must therefore be the one whose address is passed to CreateWindowExW for
  // that class, as TimerPeer passes this.
  RegisterWindowClasses(instance_, OwnedWindowProcedure<ApplicationWindow>,
                        OwnedWindowProcedure<FormWindow>, OwnedWindowProcedure<TimerPeer>);
}

std::unique_ptr<ApplicationPeer> Win32PeerFactory::CreatePeer(Application& application) {
  return std::make_unique<ApplicationWindow>(application, instance_);
}

std::unique_ptr<FormPeer> Win32PeerFactory::CreatePeer(Form& form) {
  return std::make_unique<FormWindow>(form, instance_);
}

std::unique_ptr<ControlPeer> Win32PeerFactory::CreatePeer(Button& button) {
  return std::make_unique<ButtonPeer>(button, instance_);
}

std::unique_ptr<ControlPeer> Win32PeerFactory::CreatePeer(CheckBox& checkBox) {
  return std::make_unique<CheckBoxPeer>(checkBox, instance_);
}

std::unique_ptr<ControlPeer> Win32PeerFactory::CreatePeer(GroupBox& groupBox) {
  return std::make_unique<GroupBoxPeer>(groupBox, instance_);
}

std::unique_ptr<ControlPeer> Win32PeerFactory::CreatePeer(Label& label) {
  return std::make_unique<LabelPeer>(label, instance_);
}

std::unique_ptr<ControlPeer> Win32PeerFactory::CreatePeer(ListBox& listBox) {
  return std::make_unique<ListBoxPeer>(listBox, instance_);
}

std::unique_ptr<ControlPeer> Win32PeerFactory::CreatePeer(ComboBox& comboBox) {
  return std::make_unique<ComboBoxPeer>(comboBox, instance_);
}

std::unique_ptr<ControlPeer> Win32PeerFactory::CreatePeer(Edit& edit) {
  return std::make_unique<EditPeer>(edit, instance_);
}

std::unique_ptr<ControlPeer> Win32PeerFactory::CreatePeer(SpinEdit& spinEdit) {
  return std::make_unique<SpinEditPeer>(spinEdit, instance_);
}

std::unique_ptr<ControlPeer> Win32PeerFactory::CreatePeer(Image& image) {
  return std::make_unique<ImagePeer>(image, instance_);
}

// The peer keeps a reference to the timer, so the timer must outlive it. A plain Peer is enough
// here, as TimerPeer has no handle to offer and answers 0.
std::unique_ptr<Peer> Win32PeerFactory::CreatePeer(Timer& timer) {
  return std::make_unique<TimerPeer>(timer, instance_);
}

// The only peer made without the module instance.
std::unique_ptr<PopupMenuPeer> Win32PeerFactory::CreatePeer(PopupMenu& popupMenu) {
  return std::make_unique<MenuPeer>(popupMenu);
}

}  // namespace ostrel::toolkit::win32
