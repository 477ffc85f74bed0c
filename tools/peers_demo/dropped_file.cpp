#include "dropped_file.h"

#include <cstring>

#include "toolkit/win32/windows_api.h"
// After windows.h.
#include <shlobj.h>

namespace ostrel::toolkit::win32::demo {

void PostDroppedFile(platform::WindowHandle window, const std::string& path, int x, int y) {
  // DROPFILES, then the paths, each ended by a zero, and one more zero after the last.
  const std::size_t size = sizeof(DROPFILES) + path.size() + 2;
  HGLOBAL drop = GlobalAlloc(GHND, size);
  if (!drop) return;
  auto* files = static_cast<DROPFILES*>(GlobalLock(drop));
  files->pFiles = sizeof(DROPFILES);
  files->pt = {x, y};
  files->fNC = FALSE;
  files->fWide = FALSE;
  std::memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), path.c_str(), path.size());
  GlobalUnlock(drop);
  PostMessageW(reinterpret_cast<HWND>(window), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
}

}  // namespace ostrel::toolkit::win32::demo
