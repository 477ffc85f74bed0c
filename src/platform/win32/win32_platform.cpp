#include "platform/win32/win32_platform.h"

namespace ostrel::platform::win32 {

// kernel_ is declared before the libraries, so it can name the directory they load from: by the
// wide module path, as the store's folder is reached.
Win32Platform::Win32Platform(MessagePump& pump)
    : pump_(pump), hooks_(kernel_.ModulePath().parent_path()), parser_(kernel_.ModulePath().parent_path()) {}

Platform Win32Platform::Bundle() {
  return Platform{cursor_, clock_, pump_, windows_, shell_, registry_, kernel_, hooks_, parser_};
}

}  // namespace ostrel::platform::win32
