#pragma once
// Native handles for the main window and the application window in tests, so that an owner, the
// shared block's MainWindow and the middle button's intermediate foreground can be told from
// "none" and from the desktop. Every other object stays plain memory.
#include <memory>

#include "support/null_peer_factory.h"
#include "toolkit/peer.h"

namespace ostrel::testing {

inline constexpr platform::WindowHandle kMainWindow = 0x5150;
inline constexpr platform::WindowHandle kApplicationWindow = 0xA990;
inline constexpr platform::WindowHandle kUserWindow = 0x7070;  // where the user works
inline constexpr platform::IconHandle kMainIcon = 0x1C0;

// Gives the main window its handle.
class HandleOnlyFormPeer final : public toolkit::FormPeer {
 public:
  platform::WindowHandle Handle() const override { return kMainWindow; }
  void Changed(toolkit::Property, std::int32_t) override {}
  void Show() override {}
  void Close() override {}
};

class HandleOnlyApplicationPeer final : public toolkit::ApplicationPeer {
 public:
  platform::WindowHandle Handle() const override { return kApplicationWindow; }
  void Changed(toolkit::Property, std::int32_t) override {}
  void RunMessageLoop() override {}
  void Terminate() override {}
};

// Handles for the application and its forms; no control gets a peer.
class HandlesOnlyFactory final : public NullPeerFactory {
 public:
  using NullPeerFactory::CreatePeer;
  std::unique_ptr<toolkit::ApplicationPeer> CreatePeer(toolkit::Application&) override {
    return std::make_unique<HandleOnlyApplicationPeer>();
  }
  std::unique_ptr<toolkit::FormPeer> CreatePeer(toolkit::Form&) override {
    return std::make_unique<HandleOnlyFormPeer>();
  }
};

}  // namespace ostrel::testing
