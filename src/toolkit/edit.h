#pragma once
// A single-line edit field (the command list's inline editor); also the base of the spin edit.
#include <cstdint>
#include <functional>
#include <string>

#include "toolkit/control.h"

namespace ostrel::toolkit {

class Edit : public Control {
 public:
  using Control::Control;

  // 8-bit user data. From code: when the text differs, store it, put the caret at its start
  // (SelStart 0, SelLength 0), push it and run OnChange, nested. Same text: nothing.
  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  // The selection, in bytes. SelStart is clamped to the text; SelLength to what follows it.
  std::int32_t SelStart() const { return selStart_; }
  std::int32_t SelLength() const { return selLength_; }
  // Moves the caret to start and drops the selection, as the native field does.
  void SetSelStart(std::int32_t start);
  void SetSelLength(std::int32_t length);

  // The most characters the user can type or paste into the field; 0 for the system's own limit.
  // A text set from code is not cut, as with the native field.
  std::int32_t MaxLength() const { return maxLength_; }
  void SetMaxLength(std::int32_t length);

  std::int32_t ClientInset() const override { return 2; }

  std::function<void()> OnChange;

  // --- reports from the peer
  // The user changed the text: store it and run OnChange (also when it ends up the same).
  void UserTextChanged(std::string text);
  void UserSelectionChanged(std::int32_t start, std::int32_t length);

 protected:
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

 private:
  std::string text_;
  std::int32_t selStart_ = 0;
  std::int32_t selLength_ = 0;
  std::int32_t maxLength_ = 0;
};

}  // namespace ostrel::toolkit
