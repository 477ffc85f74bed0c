#pragma once
// A check box. Its click handler runs whenever the tick changes, whether the user or the program
// changed it, and never when a setter leaves it as it was: the settings load and the trigger's
// suspension rely on this.
#include <string>

#include "toolkit/control.h"

namespace ostrel::toolkit {

class CheckBox : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }  // UTF-8
  void SetCaption(std::string captionUtf8);

  bool Checked() const { return checked_; }
  // From code: when the state changes (either way), store it, push it and run OnClick, nested;
  // an exception reaches the caller. Nothing when the state is already the same.
  void SetChecked(bool checked);

  // Click() (from Control) runs OnClick without touching the tick.
  // The user clicked the box: the tick toggles and OnClick runs, through the dispatch.
  void UserClicked() override;

 protected:
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

 private:
  std::string caption_;
  bool checked_ = false;
};

}  // namespace ostrel::toolkit
