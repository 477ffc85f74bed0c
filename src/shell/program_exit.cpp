#include "shell/program_exit.h"

#include "model/store_keys.h"
#include "toolkit/application.h"
#include "toolkit/integer_text.h"

namespace ostrel::shell {

void ProgramExit::FormCloseQuery(bool&) {
  StopTheTrigger();
  try {
    SaveLanguageAndScale();
  } catch (const std::exception& error) {
    // A refused write is shown, and the program still ends: its hooks are already gone.
    if (toolkit::Application* application = controls_.Form1.GetApplication())
      application->HandleException(error);
  }
  EndTheProcess();
}

void ProgramExit::FormQueryEndSession() {
  try {
    SaveLanguageAndScale();
  } catch (const std::exception&) {
    // Said nowhere: the session is ending, and Gesture.ini keeps what it held.
  }
}

void ProgramExit::FormEndSession(bool ending) {
  if (!ending) return;
  StopTheTrigger();
  EndTheProcess();
}

void ProgramExit::StopTheTrigger() {
  context_.platform.hooks.UnInstallHook();
  context_.platform.hooks.UnInstallHookKB();
  model::ProgramFlags& flags = context_.flags;
  flags.Idle = true;
  flags.ReplayRunning = false;
  flags.StartPointDrag = false;
}

void ProgramExit::EndTheProcess() {
  tray_.Delete();
  context_.platform.kernel.ExitProcess(0);
}

void ProgramExit::SaveLanguageAndScale() {
  // The store object is freed here, before the process ends: its writes are on disk by then.
  model::GestureStore store = context_.openStore(".\\Gesture.ini");
  const toolkit::ComboBox& lang = controls_.Lang;
  if (lang.ItemIndex() >= 0)
    store.WriteString(model::MainSection, model::LanguageKey, lang.Item(lang.ItemIndex()));
  if (const auto scale = toolkit::TryStrToInt(controls_.SE.Text()))
    store.WriteInteger(model::MainSection, model::ScaleKey, *scale);
}

void ProgramExit::Exit1Click() {
  model::ProgramFlags& flags = context_.flags;
  flags.Idle = true;
  flags.ReplayRunning = false;
  flags.StartPointDrag = false;
  controls_.Form1.Close();
}

}  // namespace ostrel::shell
