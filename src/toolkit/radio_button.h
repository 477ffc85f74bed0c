#pragma once
// A radio button. The group is every radio button with the same container; ticking one clears
// the others.
#include <string>

#include "toolkit/control.h"

namespace ostrel::toolkit {

class RadioButton : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }  // UTF-8
  void SetCaption(std::string captionUtf8);

  bool Checked() const { return checked_; }
  // true on a clear button: tick it, clear its siblings silently (their handlers do not run),
  // then run its OnClick, nested. false on a ticked button: just clear it. A state it already has:
  // nothing at all.
  void SetChecked(bool checked);

  // Click() (from Control) runs OnClick without touching the tick.
  // The user clicked it: SetChecked(true) through the dispatch (nothing when it was ticked).
  void UserClicked() override;

 protected:
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

 private:
  std::string caption_;
  bool checked_ = false;
};

}  // namespace ostrel::toolkit
