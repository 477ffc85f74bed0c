#include "model/stored_settings.h"

#include "model/store_keys.h"
#include "model/whole_number.h"

namespace ostrel::model {

StoredSettings ReadSettings(GestureStore& store) {
  StoredSettings settings;
  settings.language = store.ReadString(MainSection, LanguageKey, settings.language);
  settings.triggerButton = store.ReadInteger(MainSection, MouseButtonKey, settings.triggerButton);
  settings.useMouse = store.ReadBool(MainSection, UseMouseKey, settings.useMouse);
  settings.startPointX = store.ReadInteger(MainSection, StartPointXKey, settings.startPointX);
  settings.startPointY = store.ReadInteger(MainSection, StartPointYKey, settings.startPointY);
  std::string scale = store.ReadString(MainSection, ScaleKey, settings.scale);
  // The scale control converts its text to a whole number; a text it cannot convert would stop
  // the start-up there, so such a text gives way to the default.
  if (ParseDecimalInteger(scale)) settings.scale = std::move(scale);
  settings.aimedRecording = store.ReadString(MainSection, AimedRecordingKey, settings.aimedRecording);
  return settings;
}

}  // namespace ostrel::model
