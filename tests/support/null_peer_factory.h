#pragma once
// A peer factory that gives no object a native peer: every control stays plain memory. A test
// that needs a peer for one kind overrides only that kind.
#include <memory>

#include "toolkit/peer.h"
#include "toolkit/toolkit.h"

namespace ostrel::testing {

class NullPeerFactory : public toolkit::PeerFactory {
 public:
  std::unique_ptr<toolkit::ApplicationPeer> CreatePeer(toolkit::Application&) override { return nullptr; }
  std::unique_ptr<toolkit::FormPeer> CreatePeer(toolkit::Form&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::Button&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::CheckBox&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::GroupBox&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::Label&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::ListBox&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::ComboBox&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::Edit&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::SpinEdit&) override { return nullptr; }
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::Image&) override { return nullptr; }
  std::unique_ptr<toolkit::Peer> CreatePeer(toolkit::Timer&) override { return nullptr; }
  std::unique_ptr<toolkit::PopupMenuPeer> CreatePeer(toolkit::PopupMenu&) override { return nullptr; }
};

}  // namespace ostrel::testing
