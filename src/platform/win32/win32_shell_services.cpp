/*
 * Passes shell, message box, tray, drop and file dialog requests to Windows. Message box text is
 * converted to UTF-16, while the other requests hand their bytes to the ANSI functions without
 * conversion. For a drop, the count bounds the indexes and the length tells how large a buffer a
 * name needs; FinishDrop comes last, because it releases the handle. The dialog function is looked
 * up on first use and kept for later calls.
 */
#include "platform/win32/win32_shell_services.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace ostrel::platform::win32 {
namespace {

constexpr DWORD kTraySize = 88;  // cbSize of the record up to the end of the 64-byte tip
// The tip must begin at byte 24 (88 - 64), which holds with 4-byte handles; a build with 8-byte
// handles stops here.
static_assert(offsetof(NOTIFYICONDATAA, szTip) + 64 == kTraySize);
constexpr std::size_t kFileNameBuffer = 4096;

HWND Window(WindowHandle window) { return reinterpret_cast<HWND>(window); }
HDROP Drop(DropHandle drop) { return reinterpret_cast<HDROP>(drop); }

}  // namespace

std::intptr_t Win32ShellServices::ShellExecute(WindowHandle owner, const char* verb,
                                               const char* file, const char* parameters,
                                               const char* directory, int showCommand) {
  return reinterpret_cast<std::intptr_t>(
      ::ShellExecuteA(Window(owner), verb, file, parameters, directory, showCommand));
}

int Win32ShellServices::MessageBox(WindowHandle owner, const std::string& textUtf8,
                                   const std::optional<std::string>& captionUtf8,
                                   std::uint32_t style) {
  const std::wstring text = Utf8ToWide(textUtf8);
  const std::wstring caption = captionUtf8 ? Utf8ToWide(*captionUtf8) : std::wstring();
  // A missing caption is passed as null, for which MessageBoxW shows its default title; an empty
  // caption stays an empty title.
  return ::MessageBoxW(Window(owner), text.c_str(), captionUtf8 ? caption.c_str() : nullptr, style);
}

bool Win32ShellServices::NotifyIcon(std::uint32_t operation, const TrayData& data) {
  NOTIFYICONDATAA record{};
  record.cbSize = kTraySize;
  record.hWnd = Window(data.window);
  record.uID = data.id;
  record.uFlags = data.flags;
  record.uCallbackMessage = data.callbackMessage;
  record.hIcon = reinterpret_cast<HICON>(data.icon);
  // The 64th byte is kept for the zero: a 70-byte tip is cut to 63 bytes and szTip[63] ends it.
  const std::size_t tipBytes = std::min<std::size_t>(data.tip.size(), 63);
  std::memcpy(record.szTip, data.tip.data(), tipBytes);
  record.szTip[tipBytes] = '\0';
  return ::Shell_NotifyIconA(operation, &record) != FALSE;
}

std::uint32_t Win32ShellServices::DroppedFileCount(DropHandle drop) {
  return ::DragQueryFileA(Drop(drop), 0xFFFFFFFF, nullptr, 0);
}

std::size_t Win32ShellServices::DroppedFileLength(DropHandle drop, std::uint32_t index) {
  // With a null buffer the call returns the length without the terminating zero, so DroppedFile
  // needs a bufferSize one larger.
  return ::DragQueryFileA(Drop(drop), index, nullptr, 0);
}

std::string Win32ShellServices::DroppedFile(DropHandle drop, std::uint32_t index,
                                            std::size_t bufferSize) {
  // Without this return, bufferSize - 1 below would wrap around to a huge limit.
  if (bufferSize == 0) return {};
  std::vector<char> buffer(bufferSize, '\0');
  const UINT length = ::DragQueryFileA(Drop(drop), index, buffer.data(), static_cast<UINT>(bufferSize));
  // The buffer size counts the zero, so a size of 10 yields at most 9 bytes, whatever length is
  // reported.
  return std::string(buffer.data(), std::min<std::size_t>(length, bufferSize - 1));
}

Point Win32ShellServices::DropPoint(DropHandle drop) {
  POINT point{};
  ::DragQueryPoint(Drop(drop), &point);
  return Point{point.x, point.y};
}

void Win32ShellServices::FinishDrop(DropHandle drop) { ::DragFinish(Drop(drop)); }

std::optional<std::string> Win32ShellServices::OpenFileDialog(const OpenFileRequest& request) {
  std::string filter = request.filter;
  // "Text|*.txt" becomes two zero-terminated strings, the pair form the dialog reads; std::string
  // holds the inner zeros, so the whole list stays reachable through c_str().
  std::replace(filter.begin(), filter.end(), '|', '\0');
  filter.append(2, '\0');  // the last text's zero and the list's end

  std::vector<char> fileName(kFileNameBuffer, '\0');
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = Window(request.owner);
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = request.filterIndex;
  dialog.lpstrFile = fileName.data();
  dialog.nMaxFile = static_cast<DWORD>(fileName.size());
  dialog.lpstrInitialDir = request.initialDirectory.empty() ? nullptr : request.initialDirectory.c_str();
  dialog.Flags = request.flags;
  const auto getOpenFileName = reinterpret_cast<BOOL(WINAPI*)(LPOPENFILENAMEA)>(LoadedGetOpenFileName());
  // A cancelled dialog, a failed one and a missing function all give nullopt.
  if (getOpenFileName == nullptr || !getOpenFileName(&dialog)) return std::nullopt;
  return std::string(fileName.data());
}

void (*Win32ShellServices::LoadedGetOpenFileName())() {
  if (dialogLibraryTried_) return getOpenFileName_;
  // Set before the attempt, so that a failure is remembered too and later calls return null
  // without trying again.
  dialogLibraryTried_ = true;
  // By its full path: a bare name would also search the program's folder.
  wchar_t system[MAX_PATH];
  const UINT length = ::GetSystemDirectoryW(system, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  if (const HMODULE comdlg32 = ::LoadLibraryW((std::wstring(system, length) + L"\\comdlg32.dll").c_str()))
    getOpenFileName_ = reinterpret_cast<void (*)()>(::GetProcAddress(comdlg32, "GetOpenFileNameA"));
  return getOpenFileName_;
}

}  // namespace ostrel::platform::win32
