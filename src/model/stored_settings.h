#pragma once
// The settings of section "Main" as the start-up reads them. The shell applies them to the
// controls in this order, so that the handlers of the controls run.
#include <cstdint>
#include <string>

#include "model/gesture_store.h"

namespace ostrel::model {

struct StoredSettings {
  std::string language = "English";    // exactly "English" selects English, anything else Russian
  std::int32_t triggerButton = 0;      // 1 left, 2 middle, 3 right, else none
  bool useMouse = false;               // the mouse trigger is on
  std::int32_t startPointX = 0;        // StartPoint of the preview drawing
  std::int32_t startPointY = 0;
  std::string scale = "15";            // the text for SE, as stored
  std::string aimedRecording = "no";   // exactly "yes" ticks CB2
};

// Reads "Language", "MB", "UM", "x2", "y2", "Scale" and "AR" with their defaults.
StoredSettings ReadSettings(GestureStore& store);

}  // namespace ostrel::model
