#pragma once
// The open-file dialog, shown by the platform's shell services.
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "platform/winapi_numbers.h"

namespace ostrel::toolkit {

class Form;

class OpenDialog {
 public:
  // owner: the form the dialog is modal to (its handle is the dialog's owner); may be nullptr.
  OpenDialog(platform::ShellServices& shell, Form* owner);

  // 8-bit paths.
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(std::string directory) { initialDir_ = std::move(directory); }
  // "Name|pattern|Name|pattern".
  const std::string& Filter() const { return filter_; }
  void SetFilter(std::string filter) { filter_ = std::move(filter); }
  // 1-based.
  std::uint32_t FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(std::uint32_t index) { filterIndex_ = index; }
  // The system's OFN_* options (winapi::Ofn...).
  std::uint32_t Options() const { return options_; }
  void SetOptions(std::uint32_t ofnFlags) { options_ = ofnFlags; }
  // The chosen file's full path after a successful Execute.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }

  // Shows the dialog (modal, nested); true when the user chose a file, which becomes FileName.
  // A cancel leaves FileName as it was.
  bool Execute();

 private:
  platform::ShellServices& shell_;
  Form* owner_;
  std::string initialDir_;
  std::string filter_;
  std::uint32_t filterIndex_ = 1;
  std::uint32_t options_ = winapi::OfnHideReadOnly | winapi::OfnEnableSizing;
  std::string fileName_;
};

}  // namespace ostrel::toolkit
