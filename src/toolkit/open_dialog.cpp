/*
 * Fills a request from the stored settings, hands it to the shell services and replaces the file
 * name only when a file was chosen.
 */
#include "toolkit/open_dialog.h"

#include "toolkit/form.h"

namespace ostrel::toolkit {

OpenDialog::OpenDialog(platform::ShellServices& shell, Form* owner)
    : shell_(shell), owner_(owner) {}

bool OpenDialog::Execute() {
  platform::ShellServices::OpenFileRequest request;
  // Without a form the request carries owner 0.
  request.owner = owner_ ? owner_->Handle() : 0;
  request.filter = filter_;
  request.filterIndex = filterIndex_;
  request.initialDirectory = initialDir_;
  request.flags = options_;
  std::optional<std::string> chosen = shell_.OpenFileDialog(request);
  if (!chosen) return false;
  fileName_ = std::move(*chosen);
  return true;
}

}  // namespace ostrel::toolkit
