/*
 * Supplies toolkit peers that do nothing except give the application and the form fixed handles. A
 * test passes the factory to its toolkit::Application ahead of creating the form, so start-up code
 * that publishes the form's handle finds a known value. With no real window behind them, the tests
 * drive the form by direct calls and simulated events.
 */
#pragma once
// Native handles for the main window and the application window in tests, so that the shared
// block's MainWindow and the middle button's intermediate foreground can be told from "none" and
// from the desktop. Every other object stays plain memory.
#include <memory>

#include "toolkit/peer.h"
#include "toolkit/toolkit.h"

namespace ostrel::trigger::testing {

// The two bytes differ on purpose of the byte checks: the tests expect 0x50 at offset 8 of the
// shared block and 0x51 at offset 9. Keep the value within 16 bits, since they compare the value
// shifted right by 8 with a single byte.
inline constexpr platform::WindowHandle kMainWindow = 0x5150;
inline constexpr platform::WindowHandle kApplicationWindow = 0xA990;
// Must differ from the two handles above, because tests tell by value which window was given the
// foreground.
inline constexpr platform::WindowHandle kUserWindow = 0x7070;  // where the user works

class HandlesOnlyFactory final : public toolkit::PeerFactory {
 public:
  std::unique_ptr<toolkit::ApplicationPeer> CreatePeer(toolkit::Application&) override {
    return std::make_unique<ApplicationHandle>();
  }
  std::unique_ptr<toolkit::FormPeer> CreatePeer(toolkit::Form&) override {
    return std::make_unique<FormHandle>();
  }
  // A null peer leaves the control without a native side; tests read states such as Checked() and
  // Caption() from the toolkit object itself.
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::Button&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::CheckBox&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::RadioButton&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::GroupBox&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::Label&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::ListBox&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::ComboBox&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::Edit&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::SpinEdit&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::Image&) override { return nullptr; }
  std::unique_ptr<toolkit::Peer> CreatePeer(toolkit::Timer&) override { return nullptr; }
  std::unique_ptr<toolkit::PopupMenuPeer> CreatePeer(toolkit::PopupMenu&) override { return nullptr; }

 private:
  class ApplicationHandle final : public toolkit::ApplicationPeer {
   public:
    platform::WindowHandle Handle() const override { return kApplicationWindow; }
    void Changed(toolkit::Property, std::int32_t) override {}
    // Returns at once; tests call ProcessMessages themselves.
    void RunMessageLoop() override {}
    void Terminate() override {}
  };
  class FormHandle final : public toolkit::FormPeer {
   public:
    // The same value serves whichever form asks, so two forms could not be told apart by handle.
    platform::WindowHandle Handle() const override { return kMainWindow; }
    void Changed(toolkit::Property, std::int32_t) override {}
    void Show() override {}
    void Close() override {}
  };
};

}  // namespace ostrel::trigger::testing
