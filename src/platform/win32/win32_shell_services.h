#pragma once
// The shell through shell32, user32 and comdlg32: opening commands, message boxes, the
// notification-area icon, dropped files and the open-file dialog. comdlg32 and the libraries it
// brings (winspool among them) cost half a megabyte at every start for a dialog that is seldom
// opened: it is loaded at the dialog's first opening, from the system folder.
#include "platform/platform.h"

namespace ostrel::platform::win32 {

class Win32ShellServices final : public ShellServices {
 public:
  std::intptr_t ShellExecute(WindowHandle owner, const char* verb, const char* file,
                             const char* parameters, const char* directory, int showCommand) override;
  // MessageBoxW, the texts turned from UTF-8 into UTF-16.
  int MessageBox(WindowHandle owner, const std::string& textUtf8,
                 const std::optional<std::string>& captionUtf8, std::uint32_t style) override;
  // The first 88 bytes of NOTIFYICONDATAA, cbSize 88, which every shell version accepts.
  bool NotifyIcon(std::uint32_t operation, const TrayData& data) override;
  std::uint32_t DroppedFileCount(DropHandle drop) override;
  std::size_t DroppedFileLength(DropHandle drop, std::uint32_t index) override;
  std::string DroppedFile(DropHandle drop, std::uint32_t index, std::size_t bufferSize) override;
  Point DropPoint(DropHandle drop) override;
  void FinishDrop(DropHandle drop) override;
  // GetOpenFileNameA; the "Name|pattern|..." filter becomes the list of zero-ended texts that
  // the dialog reads, ended by a second zero.
  std::optional<std::string> OpenFileDialog(const OpenFileRequest& request) override;

 private:
  // GetOpenFileNameA, comdlg32 loaded at the first call; nullptr when it cannot be (the dialog
  // then answers as cancelled).
  void (*LoadedGetOpenFileName())();

  void (*getOpenFileName_)() = nullptr;
  bool dialogLibraryTried_ = false;
};

}  // namespace ostrel::platform::win32
