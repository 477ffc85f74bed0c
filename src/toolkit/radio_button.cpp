#include "toolkit/radio_button.h"

#include "toolkit/container.h"

namespace ostrel::toolkit {

void RadioButton::SetCaption(std::string captionUtf8) {
  if (captionUtf8 == caption_) return;
  caption_ = std::move(captionUtf8);
  Push(Property::Caption);
}

void RadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Push(Property::Checked);
  if (!checked) return;
  if (Container* parent = Parent())
    for (Control* sibling : parent->Children())
      if (auto* radio = dynamic_cast<RadioButton*>(sibling); radio && radio != this)
        radio->SetChecked(false);
  Click();
}

void RadioButton::UserClicked() {
  DispatchInput([this] { SetChecked(true); });
}

std::unique_ptr<ControlPeer> RadioButton::MakePeer(PeerFactory& factory) {
  return factory.CreatePeer(*this);
}

}  // namespace ostrel::toolkit
