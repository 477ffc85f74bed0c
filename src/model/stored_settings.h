#pragma once
// The settings of section "Main" as the start-up reads them. The shell applies them to the
// controls in this order, so that the handlers of the controls run.
#include <cstdint>
#include <string>

#include "model/gesture_store.h"

namespace ostrel::model {

struct StoredSettings {
  std::string Language = "English";  // exactly "English" selects English, anything else Russian
  std::int32_t MB = 0;               // trigger button: 1 left, 2 middle, 3 right, else none
  bool UM = false;                   // the mouse trigger is on
  std::int32_t x2 = 0;               // StartPoint of the preview drawing
  std::int32_t y2 = 0;
  std::string Scale = "15";          // becomes the text of SE unchanged; always a whole number
  std::string AR = "no";             // exactly "yes" ticks CB2
};

// Reads Language, MB, UM, x2, y2, Scale and AR with their defaults. A Scale that is no whole number
// gives "15".
StoredSettings ReadSettings(GestureStore& store);

}  // namespace ostrel::model
