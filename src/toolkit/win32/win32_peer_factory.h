#pragma once
// The toolkit's Win32 back end: creates the real windows behind the application, its forms,
// their controls, timers and popup menus. Give it to the Application:
//   ostrel::toolkit::win32::Win32PeerFactory factory(instance);
//   ostrel::toolkit::Application application(shell, pump, &factory);
// The factory must outlive the application and every form.
#include "toolkit/peer.h"
#include "toolkit/win32/windows_api.h"

namespace ostrel::toolkit::win32 {

class Win32PeerFactory final : public PeerFactory {
 public:
  // Registers the window classes in the module and loads the common controls (up-down,
  // tooltips, list views).
  explicit Win32PeerFactory(HINSTANCE instance);

  HINSTANCE Instance() const { return instance_; }

  std::unique_ptr<ApplicationPeer> CreatePeer(Application& application) override;
  std::unique_ptr<FormPeer> CreatePeer(Form& form) override;
  std::unique_ptr<ControlPeer> CreatePeer(Button& button) override;
  std::unique_ptr<ControlPeer> CreatePeer(CheckBox& checkBox) override;
  std::unique_ptr<ControlPeer> CreatePeer(GroupBox& groupBox) override;
  std::unique_ptr<ControlPeer> CreatePeer(Label& label) override;
  std::unique_ptr<ControlPeer> CreatePeer(ListBox& listBox) override;
  std::unique_ptr<ControlPeer> CreatePeer(ComboBox& comboBox) override;
  std::unique_ptr<ControlPeer> CreatePeer(Edit& edit) override;
  std::unique_ptr<ControlPeer> CreatePeer(SpinEdit& spinEdit) override;
  std::unique_ptr<ControlPeer> CreatePeer(Image& image) override;
  std::unique_ptr<Peer> CreatePeer(Timer& timer) override;
  std::unique_ptr<PopupMenuPeer> CreatePeer(PopupMenu& popupMenu) override;

 private:
  HINSTANCE instance_;
};

}  // namespace ostrel::toolkit::win32
