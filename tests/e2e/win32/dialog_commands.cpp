/*
 * Finds another program's windows by caption to press a button or list the static texts in them,
 * and runs a command line to its end. The two window commands share one search: EnumWindows fills
 * a CaptionSearch with the matching top-level windows, whose descendants are then filtered by
 * class and visibility. A wrong argument count throws ProbeError, while the return value reports
 * the outcome.
 */
#include "dialog_commands.h"

#include <windows.h>

#include <string>

#include "probe_text.h"
#include "probe_window.h"

namespace ostrel::e2e {

namespace {

// Drops each ampersand, so a button labelled "&Next" matches the wanted text "Next".
std::wstring WithoutAccelerators(std::wstring text) {
  std::wstring plain;
  for (const wchar_t c : text)
    if (c != L'&') plain += c;
  return plain;
}

struct CaptionSearch {
  // Borrowed from the caller, so the string must outlive the EnumWindows call.
  const std::wstring* caption;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectCaptioned(HWND window, LPARAM search) {
  auto* wanted = reinterpret_cast<CaptionSearch*>(search);
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  // An installer's caption may end in a blank that its script never wrote.
  std::wstring caption = text;
  while (!caption.empty() && caption.back() == L' ') caption.pop_back();
  if (*wanted->caption == caption) wanted->windows.push_back(window);
  // TRUE keeps the enumeration going past the first match.
  return TRUE;
}

}  // namespace

int PressButton(const std::vector<std::wstring>& arguments) {
  if (arguments.size() != 3) throw ProbeError("press needs a window caption and a button text");
  const std::wstring caption = UnescapeArgument(arguments[1]);
  const std::wstring wanted = UnescapeArgument(arguments[2]);
  // Every window of that caption: a program may keep a hidden one of the same name.
  CaptionSearch search{&caption, {}};
  EnumWindows(CollectCaptioned, reinterpret_cast<LPARAM>(&search));
  for (HWND window : search.windows) {
    for (HWND child : Descendants(window)) {
      // IsWindowVisible is also false when a parent is hidden, so buttons of a hidden window are
      // passed over.
      if (_wcsicmp(ClassOf(child).c_str(), L"Button") != 0 || !IsWindowVisible(child)) continue;
      if (WithoutAccelerators(TextOf(child)) != wanted) continue;
      // Posted: pressing a page's button runs the page's code, which may take a while.
      PostMessageW(child, BM_CLICK, 0, 0);
      // 0 means the click was posted, not that the button has acted on it.
      return 0;
    }
  }
  return 1;
}

int DialogTexts(const std::vector<std::wstring>& arguments, std::string& out) {
  if (arguments.size() != 2) throw ProbeError("texts needs a window caption");
  const std::wstring caption = UnescapeArgument(arguments[1]);
  CaptionSearch search{&caption, {}};
  EnumWindows(CollectCaptioned, reinterpret_cast<LPARAM>(&search));
  for (HWND window : search.windows) {
    if (!IsWindowVisible(window)) continue;
    for (HWND child : Descendants(window)) {
      if (_wcsicmp(ClassOf(child).c_str(), L"Static") != 0 || !IsWindowVisible(child)) continue;
      const std::wstring text = TextOf(child);
      if (!text.empty()) out += "text\t" + EscapeField(text) + "\n";
    }
  }
  // Also 0 when no window matched; out is then left unchanged.
  return 0;
}

int RunCommandLine(const std::vector<std::wstring>& arguments, std::string& out) {
  if (arguments.size() != 2) throw ProbeError("run-line needs a command line");
  // CreateProcessW may write into the command line, so it needs a modifiable buffer.
  std::wstring line = UnescapeArgument(arguments[1]);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return 1;
  // Waits without a time limit; before the process ends, its exit code would read STILL_ACTIVE.
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  out += "exit\t" + std::to_string(code) + "\n";
  return 0;
}

}  // namespace ostrel::e2e
