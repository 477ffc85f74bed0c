#include "dialog_commands.h"

#include <windows.h>

#include "probe_text.h"
#include "probe_window.h"

namespace ostrel::e2e {

namespace {

std::wstring WithoutAccelerators(std::wstring text) {
  std::wstring plain;
  for (const wchar_t c : text)
    if (c != L'&') plain += c;
  return plain;
}

}  // namespace

int PressButton(const std::vector<std::wstring>& arguments) {
  if (arguments.size() != 3) throw ProbeError("press needs a window caption and a button text");
  HWND window = FindWindowW(nullptr, UnescapeArgument(arguments[1]).c_str());
  if (!window) return 1;
  const std::wstring wanted = UnescapeArgument(arguments[2]);
  for (HWND child : Descendants(window)) {
    if (_wcsicmp(ClassOf(child).c_str(), L"Button") != 0 || !IsWindowVisible(child)) continue;
    if (WithoutAccelerators(TextOf(child)) != wanted) continue;
    // Posted: pressing a page's button runs the page's code, which may take a while.
    PostMessageW(child, BM_CLICK, 0, 0);
    return 0;
  }
  return 1;
}

}  // namespace ostrel::e2e
