#include "toolkit/check_box.h"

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
  Click();
}

void CheckBox::UserClicked() {
  DispatchInput([this] { SetChecked(!checked_); });
}

std::unique_ptr<ControlPeer> CheckBox::MakePeer(PeerFactory& factory) {
  return factory.CreatePeer(*this);
}

}  // namespace ostrel::toolkit
