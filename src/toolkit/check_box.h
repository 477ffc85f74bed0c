#pragma once
// A check box, or with the radio flag a radio button (RadioButton): both keep a caption and a
// tick, and differ only in what ticking does.
// - A check box's click handler runs whenever the tick changes, whether the user or the program
//   changed it, and never when a setter leaves it as it was: the settings load and the trigger's
//   suspension rely on this.
// - A radio button's group is every radio button with the same container; ticking one clears the
//   others.
#include <string>

#include "toolkit/control.h"

namespace ostrel::toolkit {

class CheckBox : public Control {
 public:
  explicit CheckBox(Container& parent) : CheckBox(parent, false) {}

  const std::string& Caption() const { return caption_; }  // UTF-8
  void SetCaption(std::string captionUtf8);

  // A radio button rather than a check box; fixed at construction.
  bool Radio() const { return radio_; }

  bool Checked() const { return checked_; }
  // From code, on a check box: when the state changes (either way), store it, push it and run
  // OnClick, nested; an exception reaches the caller. Nothing when the state is already the same.
  // On a radio button: true on a clear button ticks it, clears its siblings silently (their
  // handlers do not run), then runs its OnClick, nested; false on a ticked button just clears it;
  // a state it already has: nothing at all.
  void SetChecked(bool checked);

  // Click() (from Control) runs OnClick without touching the tick.
  // The user clicked it, through the dispatch: a check box's tick toggles (and OnClick runs), a
  // radio button is ticked (nothing when it was).
  void UserClicked() override;

 protected:
  CheckBox(Container& parent, bool radio) : Control(parent), radio_(radio) {}
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

 private:
  std::string caption_;
  bool radio_ = false;
  bool checked_ = false;
};

}  // namespace ostrel::toolkit
