#pragma once
// The hook library's view of the program's shared block (hook_protocol.h): it finds the block
// itself and reads MainWindow and TriggerButton afresh at every event, because the program's
// thread rewrites TriggerButton around every replayed click.
#include <windows.h>

#include <cstdint>

#include "kelvo/hook_policy.h"

namespace ostrel::kelvo {

struct BlockFields {
  HWND mainWindow = nullptr;
  BlockView view;
};

class SharedBlockReader {
 public:
  // Opens the block, creating it (all zero) when the program has not yet: both sides then share
  // one block whoever comes first. True when the block is mapped.
  bool Open();
  // Two plain loads; all zero while the block is not mapped.
  BlockFields Read() const;

 private:
  const std::uint8_t* view_ = nullptr;
};

}  // namespace ostrel::kelvo
