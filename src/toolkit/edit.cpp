/*
 * Keeps an edit field's text, selection and length limit, with the selection held inside the text.
 * Changes from code are pushed to the peer, the user's are only stored, and a text change from
 * either side runs OnChange.
 */
#include "toolkit/edit.h"

#include <algorithm>

namespace ostrel::toolkit {

void Edit::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  selStart_ = 0;
  selLength_ = 0;
  Push(Property::Text);
  Raise(OnChange);
}

void Edit::SetMaxLength(std::int32_t length) {
  if (length < 0) length = 0;
  if (length == maxLength_) return;
  maxLength_ = length;
  Push(Property::MaxLength);
}

void Edit::SetSelStart(std::int32_t start) {
  selStart_ = std::clamp(start, 0, static_cast<std::int32_t>(text_.size()));
  selLength_ = 0;
  Push(Property::Selection);
}

void Edit::SetSelLength(std::int32_t length) {
  // With 5 bytes of text and start 3, a length of 9 becomes 2.
  selLength_ = std::clamp(length, 0, static_cast<std::int32_t>(text_.size()) - selStart_);
  Push(Property::Selection);
}

void Edit::UserTextChanged(std::string text) {
  DispatchInput([&] {
    text_ = std::move(text);
    const auto size = static_cast<std::int32_t>(text_.size());
    // Start goes first, as the length depends on it: start 4, length 1 and a new text of 3 bytes
    // give 3 and 0.
    selStart_ = std::min(selStart_, size);
    selLength_ = std::min(selLength_, size - selStart_);
    Raise(OnChange);
  });
}

void Edit::UserSelectionChanged(std::int32_t start, std::int32_t length) {
  const auto size = static_cast<std::int32_t>(text_.size());
  selStart_ = std::clamp(start, 0, size);
  selLength_ = std::clamp(length, 0, size - selStart_);
}

std::unique_ptr<ControlPeer> Edit::MakePeer(PeerFactory& factory) {
  return factory.CreatePeer(*this);
}

}  // namespace ostrel::toolkit
