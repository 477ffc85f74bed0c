#include "toolkit/spin_edit.h"

#include <algorithm>
#include <limits>

#include "toolkit/integer_text.h"

namespace ostrel::toolkit {

void SpinEdit::SetMinValue(std::int32_t value) {
  if (value == minValue_) return;
  minValue_ = value;
  Push(Property::Limits);
}

void SpinEdit::SetMaxValue(std::int32_t value) {
  if (value == maxValue_) return;
  maxValue_ = value;
  Push(Property::Limits);
}

std::int32_t SpinEdit::Value() const { return TryStrToInt(Text()).value_or(minValue_); }

std::int32_t SpinEdit::Clamp(std::int64_t value) const {
  if (minValue_ != maxValue_)
    value = std::clamp<std::int64_t>(value, std::min(minValue_, maxValue_),
                                     std::max(minValue_, maxValue_));
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void SpinEdit::SetValue(std::int32_t value) { SetText(IntToStr(Clamp(value))); }

void SpinEdit::UserStepped(std::int32_t delta) {
  DispatchInput([&] { SetText(IntToStr(Clamp(std::int64_t{Value()} + delta))); });
}

bool SpinEdit::AcceptsCharacter(char key) const {
  // Control characters are the field's editing keys (Backspace, Ctrl+V, ...), not text.
  const auto code = static_cast<unsigned char>(key);
  return code < 0x20 || (key >= '0' && key <= '9') || key == '+' || key == '-' ||
         key == decimalSeparator_;
}

std::unique_ptr<ControlPeer> SpinEdit::MakePeer(PeerFactory& factory) {
  return factory.CreatePeer(*this);
}

}  // namespace ostrel::toolkit
