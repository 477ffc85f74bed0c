#pragma once
// SharedBlock: the 20 bytes named "OstrelGlobal" through which the hook library learns where to
// post its reports (MainWindow) and which button is the trigger (TriggerButton). The program only
// writes it; the other bytes belong to the hook library.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace ostrel::trigger {

inline constexpr char SharedBlockName[] = "OstrelGlobal";
inline constexpr std::size_t SharedBlockSize = 20;
inline constexpr std::size_t MainWindowOffset = 8;     // 4 bytes, little-endian
inline constexpr std::size_t TriggerButtonOffset = 16;  // 1 byte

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
  std::uint8_t TriggerButton() const { return bytes_[TriggerButtonOffset]; }

 private:
  std::array<std::uint8_t, SharedBlockSize> privateBytes_{};
  std::uint8_t* bytes_ = privateBytes_.data();
};

}  // namespace ostrel::trigger
