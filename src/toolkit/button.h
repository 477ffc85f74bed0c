#pragma once
// A push button. Click() from code runs OnClick at once, nested, even when the button is
// disabled: the program's handlers test Enabled themselves where it matters.
#include <string>

#include "toolkit/control.h"

namespace ostrel::toolkit {

class Button : public Control {
 public:
  using Control::Control;
  // UTF-8.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string captionUtf8);

  // The user pressed the button: OnClick through the dispatch (Control::UserClicked).

 protected:
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

 private:
  std::string caption_;
};

}  // namespace ostrel::toolkit
