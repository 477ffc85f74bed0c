#include "trigger/shared_block.h"

namespace ostrel::trigger {

void SharedBlock::Open(platform::Kernel& kernel) {
  if (std::uint8_t* shared = kernel.CreateSharedBlock(SharedBlockName, SharedBlockSize))
    bytes_ = shared;
}

void SharedBlock::SetMainWindow(platform::WindowHandle window) {
  const auto handle = static_cast<std::uint32_t>(window);
  for (std::size_t i = 0; i < 4; ++i)
    bytes_[MainWindowOffset + i] = static_cast<std::uint8_t>(handle >> (8 * i));
}

void SharedBlock::SetTriggerButton(std::uint8_t button) { bytes_[TriggerButtonOffset] = button; }

}  // namespace ostrel::trigger
