/*
 * Reads the start-up settings from section "Main" in one run of calls, with the file held from
 * before the first read until Close after the last.
 */
#include "model/stored_settings.h"

#include "model/store_keys.h"

namespace ostrel::model {

StoredSettings ReadSettings(GestureStore& store) {
  StoredSettings settings;
  store.HoldFile();  // one read of the file for all seven
  // Each field's initial value is passed as the default of its read, so a default is changed in
  // StoredSettings, not here.
  settings.language = store.ReadString(MainSection, LanguageKey, settings.language);
  settings.triggerButton = store.ReadInteger(MainSection, MouseButtonKey, settings.triggerButton);
  settings.useMouse = store.ReadBool(MainSection, UseMouseKey, settings.useMouse);
  settings.startPointX = store.ReadInteger(MainSection, StartPointXKey, settings.startPointX);
  settings.startPointY = store.ReadInteger(MainSection, StartPointYKey, settings.startPointY);
  settings.scale = store.ReadString(MainSection, ScaleKey, settings.scale);
  settings.aimedRecording = store.ReadString(MainSection, AimedRecordingKey, settings.aimedRecording);
  store.Close();
  return settings;
}

}  // namespace ostrel::model
