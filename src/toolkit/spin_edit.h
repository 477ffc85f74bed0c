#pragma once
// An edit field with up and down arrows for a whole number (the preview scale). The text is what
// was typed; Value converts it when asked. Typing lets through only digits, the two signs and the
// decimal separator (and the editing keys); any other character is refused without a word.
#include <cstdint>

#include "toolkit/edit.h"

namespace ostrel::toolkit {

class SpinEdit : public Edit {
 public:
  using Edit::Edit;

  std::int32_t MinValue() const { return minValue_; }
  std::int32_t MaxValue() const { return maxValue_; }
  void SetMinValue(std::int32_t value);
  void SetMaxValue(std::int32_t value);

  // The text as a whole number (TryStrToInt); MinValue when it is none. No clamping on reading.
  std::int32_t Value() const;
  // Sets the text to the value, clamped to MinValue..MaxValue unless the two are equal (then no
  // limit).
  // Like any text set from code, runs OnChange when the text differs.
  void SetValue(std::int32_t value);

  // The decimal separator that typing lets through: the system's, '.' until the peer reports it.
  char DecimalSeparator() const { return decimalSeparator_; }

  // --- reports from the peer
  // An arrow was pressed: delta +1 or -1 applied to Value, through SetValue.
  void UserStepped(std::int32_t delta);
  void UserDecimalSeparator(char separator) { decimalSeparator_ = separator; }

 protected:
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;
  bool AcceptsCharacter(char key) const override;

 private:
  std::int32_t Clamp(std::int64_t value) const;
  std::int32_t minValue_ = 0;
  std::int32_t maxValue_ = 0;
  char decimalSeparator_ = '.';
};

}  // namespace ostrel::toolkit
