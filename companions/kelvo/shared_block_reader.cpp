#include "kelvo/shared_block_reader.h"

#include "kelvo/hook_protocol.h"

namespace ostrel::kelvo {

bool SharedBlockReader::Open() {
  if (view_ != nullptr) return true;
  const HANDLE mapping = ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                              SharedBlockSize, SharedBlockName);
  if (mapping == nullptr) return false;
  // The view keeps the block alive for the life of the process, like the program's own.
  void* view = ::MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, SharedBlockSize);
  ::CloseHandle(mapping);
  view_ = static_cast<const std::uint8_t*>(view);
  return view_ != nullptr;
}

BlockFields SharedBlockReader::Read() const {
  BlockFields fields;
  if (view_ == nullptr) return fields;
  // The view starts on a page, so both fields are aligned; the program writes them from its own
  // thread while the hook thread reads.
  const auto window = __atomic_load_n(
      reinterpret_cast<const std::uint32_t*>(view_ + MainWindowOffset), __ATOMIC_ACQUIRE);
  fields.mainWindow = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
  fields.view.mainWindowKnown = window != 0;
  fields.view.triggerButton = __atomic_load_n(view_ + TriggerButtonOffset, __ATOMIC_ACQUIRE);
  fields.view.handOverCount = __atomic_load_n(view_ + HandOverCountOffset, __ATOMIC_ACQUIRE);
  return fields;
}

}  // namespace ostrel::kelvo
