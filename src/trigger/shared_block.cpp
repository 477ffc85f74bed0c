/*
 * Writes the program's entries into the block through one pointer, which leads to private memory
 * until Open succeeds, so the setters work before sharing and without it.
 */
#include "trigger/shared_block.h"

namespace ostrel::trigger {

void SharedBlock::Open(platform::Kernel& kernel) {
  std::uint8_t* shared = kernel.CreateSharedBlock(kelvo::SharedBlockName, kelvo::SharedBlockSize);
  if (shared != nullptr) bytes_ = shared;
}

void SharedBlock::SetMainWindow(platform::WindowHandle window) {
  const auto handle = static_cast<std::uint32_t>(window);
  // Lowest byte first: 0x00012345 is stored as 45 23 01 00.
  for (std::size_t i = 0; i < 4; ++i)
    bytes_[kelvo::MainWindowOffset + i] = static_cast<std::uint8_t>(handle >> (8 * i));
}

void SharedBlock::SetTriggerButton(std::uint8_t button) {
  bytes_[kelvo::TriggerButtonOffset] = button;
}

void SharedBlock::CountHandOver() { ++bytes_[kelvo::HandOverCountOffset]; }

}  // namespace ostrel::trigger
