#include "shell/store_load.h"

#include "model/excluded_programs.h"
#include "model/gesture_load.h"
#include "model/stored_settings.h"
#include "shell/gest.h"
#include "shell/list_rows_adapter.h"
#include "toolkit/error.h"
#include "toolkit/integer_text.h"

namespace ostrel::shell {

void LoadSettings(TForm1& form) {
  model::GestureStore store = form.OpenStore();
  const model::StoredSettings settings = model::ReadSettings(store);

  form.Context.LanguageIndex = settings.language == "English" ? 0 : 1;
  form.Lang.SetItemIndex(form.Context.LanguageIndex);
  form.LangChange();

  // Ticking a radio button or a check box from code runs its click handler.
  switch (settings.triggerButton) {
    case 1: form.UseLeft.SetChecked(true); break;
    case 2: form.UseMiddle.SetChecked(true); break;
    case 3: form.UseRight.SetChecked(true); break;
    default: break;
  }
  form.UseMouse.SetChecked(settings.useMouse);

  form.Preview.StartPoint = {settings.startPointX, settings.startPointY};
  // SE's change handling converts its text (an empty one becomes "0"); a text that its
  // conversion cannot read would stop the start-up there, so such a text gives way to "15".
  const bool scaleReads = settings.scale.empty() || toolkit::TryStrToInt(settings.scale);
  form.SE.SetText(scaleReads ? settings.scale : model::StoredSettings{}.scale);
  if (settings.aimedRecording == "yes") form.CB2.SetChecked(true);
  form.Context.HoldMilliseconds = model::ReadHold(store);
  form.Settings.LoadExcludedPrograms(model::ReadExcludedPrograms(store));
}

void LoadGestures(TForm1& form) {
  model::GestureStore store = form.OpenStore();
  ListBoxRows list1(form.List1);
  ListBoxRows list2(form.List2);
  ComboBoxRows catalogue(form.MSL);
  toolkit::Application* application = form.GetApplication();
  model::LoadGestures(store, form.Table(), list1, list2, catalogue, [&](const std::string& message) {
    if (application) application->HandleException(toolkit::Error(message));
  });
}

}  // namespace ostrel::shell
