#include "model/stored_settings.h"

#include "model/store_keys.h"
#include "model/whole_number.h"

namespace ostrel::model {

StoredSettings ReadSettings(GestureStore& store) {
  StoredSettings settings;
  settings.Language = store.ReadString(MainSection, LanguageKey, settings.Language);
  settings.MB = store.ReadInteger(MainSection, MouseButtonKey, settings.MB);
  settings.UM = store.ReadBool(MainSection, UseMouseKey, settings.UM);
  settings.x2 = store.ReadInteger(MainSection, StartPointXKey, settings.x2);
  settings.y2 = store.ReadInteger(MainSection, StartPointYKey, settings.y2);
  std::string scale = store.ReadString(MainSection, ScaleKey, settings.Scale);
  // The scale control converts its text to a whole number; a text it cannot convert would stop
  // the start-up there, so such a text gives way to the default.
  if (ParseDecimalInteger(scale)) settings.Scale = std::move(scale);
  settings.AR = store.ReadString(MainSection, AimedRecordingKey, settings.AR);
  return settings;
}

}  // namespace ostrel::model
