#pragma once
// A radio button: a check box with the radio flag (check_box.h). The group is every radio button
// with the same container; ticking one clears the others.
#include "toolkit/check_box.h"

namespace ostrel::toolkit {

class RadioButton final : public CheckBox {
 public:
  explicit RadioButton(Container& parent) : CheckBox(parent, true) {}
};

}  // namespace ostrel::toolkit
