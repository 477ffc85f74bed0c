/*
 * Sends user clicks and program changes alike through SetChecked, so OnClick follows one rule for
 * both.
 */
#include "toolkit/check_box.h"

#include "toolkit/container.h"

namespace ostrel::toolkit {

void CheckBox::SetCaption(std::string captionUtf8) {
  if (captionUtf8 == caption_) return;
  caption_ = std::move(captionUtf8);
  Push(Property::Caption);
}

void CheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Push(Property::Checked);
  if (radio_) {
    // A sibling cleared by the loop below leaves here, before Click, so its handler stays silent.
    if (!checked) return;
    if (Container* parent = Parent())
      for (Control* sibling : parent->Children())
        if (auto* radio = dynamic_cast<CheckBox*>(sibling); radio && radio->radio_ && radio != this)
          radio->SetChecked(false);
  }
  Click();
}

void CheckBox::UserClicked() {
  // A ticked radio button passes true again, which SetChecked ignores.
  DispatchInput([this] { SetChecked(radio_ || !checked_); });
}

std::unique_ptr<ControlPeer> CheckBox::MakePeer(PeerFactory& factory) {
  return factory.CreatePeer(*this);
}

}  // namespace ostrel::toolkit
