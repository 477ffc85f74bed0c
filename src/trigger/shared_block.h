#pragma once
// SharedBlock: the named block (its layout in kelvo/hook_protocol.h) through which the hook
// library learns where to post its reports (MainWindow) and which button is the trigger
// (TriggerButton). The program only writes it.
#include <array>
#include <cstdint>

#include "kelvo/hook_protocol.h"
#include "platform/platform.h"

namespace ostrel::trigger {

class SharedBlock {
 public:
  // A private block until Open.
  SharedBlock() = default;
  SharedBlock(const SharedBlock&) = delete;
  SharedBlock& operator=(const SharedBlock&) = delete;

  // Creates or opens the named block (an existing one is used as it is). When the system refuses,
  // the private block stays: the program runs on and writes there, and the trigger cannot work,
  // since the hook library never sees those bytes.
  void Open(platform::Kernel& kernel);
  bool IsShared() const { return bytes_ != privateBytes_.data(); }

  // The form's own window (a 32-bit handle on the system the program runs on).
  void SetMainWindow(platform::WindowHandle window);
  // 0 none, 1 left, 2 middle, 3 right.
  void SetTriggerButton(std::uint8_t button);
  std::uint8_t TriggerButton() const { return bytes_[kelvo::TriggerButtonOffset]; }
  // Before the program injects a held trigger press again for the window (see HandOverCount).
  void CountHandOver();

 private:
  std::array<std::uint8_t, kelvo::SharedBlockSize> privateBytes_{};
  std::uint8_t* bytes_ = privateBytes_.data();
};

}  // namespace ostrel::trigger
