#include "recognition/recognizer.h"

#include <string>
#include <utility>

#include "model/direction.h"
#include "recognition/foreground_refresh.h"
#include "texts/program_texts.h"

namespace ostrel::recognition {
namespace {

constexpr std::uint32_t kPollSleep = 10;  // milliseconds between polls while no message comes

}  // namespace

Recognizer::Recognizer(ProgramContext& context, RecognizerControls controls,
                       CommandLauncher& launcher, RecognizerCallbacks callbacks)
    : context_(context), controls_(controls), launcher_(launcher), callbacks_(std::move(callbacks)) {}

void Recognizer::Button1Click() {
  // The recorder disables Button1 while it records, so no run starts meanwhile.
  if (!controls_.Button1.Enabled()) return;
  context_.flags.Idle = !context_.flags.Idle;
  AnchorPoint = context_.platform.cursor.GetCursorPos();
  // The program under the start point is read once, here, never in the polls.
  if (!context_.flags.Idle) {
    affinities_ = RunAffinitiesFor(context_.table, [&] { return context_.platform.windows.ProgramAt(AnchorPoint); });
  }
  ShowState(!context_.flags.Idle);
  progress_.Clear(context_.table);
  if (!context_.flags.Idle) {
    holdArmed_ = context_.flags.PressRun && context_.HoldMilliseconds > 0 && callbacks_.handPressToWindow;
    runStart_ = context_.platform.clock.GetTickCount();
    pressPoint_ = AnchorPoint;
  }
  context_.flags.PressRun = false;
  // TriggerReleased is left as it is: a release reported before this run started is acted on at
  // its first poll.
  while (!context_.flags.Idle) {
    if (Poll()) return;
  }
  // The run ended without a click of Button1 of its own (a recording started inside it ended
  // both loops): nothing runs now, so the stopped state shows.
  if (showsRunning_) ShowState(false);
}

bool Recognizer::Poll() {
  const platform::Point sample = context_.platform.cursor.GetCursorPos();
  // Small moves add up: the anchor stays until the cursor leaves the circle around it.
  if (model::IsStep(sample.x - AnchorPoint.x, AnchorPoint.y - sample.y)) {
    progress_.Step(context_.table, model::MatchDirection(AnchorPoint, sample));
    AnchorPoint = sample;
    holdArmed_ = false;  // a moved press is a gesture
  }
  const GestureChoice best = progress_.Choose(context_.table, affinities_);
  // The choice does not look at commands: a chosen gesture without one fires nothing, even when a
  // shorter complete gesture has a command.
  if (best.gesture >= 0 && !context_.table.Rows[static_cast<std::size_t>(best.gesture)].Command.empty() &&
      context_.flags.TriggerReleased) {
    Fire(best.gesture);
    return true;
  }
  if (context_.flags.TriggerReleased) {
    ForegroundRefresh(context_);
    context_.pump();
    context_.flags.TriggerReleased = false;
    StopRun();
  } else if (holdArmed_ &&
             context_.platform.clock.GetTickCount() - runStart_ >= static_cast<std::uint32_t>(context_.HoldMilliseconds)) {
    HandPressOn();
    return true;
  }
  context_.pump();
  // A message that ends the wait early, such as the trigger's release, is handled at once, so
  // that the next poll acts on it; while none comes the polls stay 10 ms apart.
  if (context_.platform.clock.WaitForMessage(kPollSleep)) context_.pump();
  return false;
}

void Recognizer::Fire(std::int32_t gesture) {
  context_.flags.TriggerReleased = false;
  progress_.Clear(context_.table);
  controls_.List1.SetItemIndex(gesture);
  controls_.List2.SetItemIndex(gesture);
  // A copy: the script branch pumps, and a handler that runs there may change the table.
  const std::string command = context_.table.Rows[static_cast<std::size_t>(gesture)].Command;
  launcher_.LaunchCommand(command);
  callbacks_.drawGesture();
  ForegroundRefresh(context_);
  StopRun();
}

void Recognizer::HandPressOn() {
  holdArmed_ = false;
  progress_.Clear(context_.table);
  callbacks_.handPressToWindow(pressPoint_);
  StopRun();
}

void Recognizer::StopRun() {
  // The nested click flips Idle to true, shows the stopped state and clears the counters. A run
  // that has stopped already is left so: a press and release handled in the pumps of its stop or
  // of its command (a script's, or the box of its error) run a nested run whose stop is its own,
  // and another click would start a run that no release ends.
  if (!context_.flags.Idle) {
    controls_.Button1.Click();
    return;
  }
  // Stopped by something else that ran there (a recording made while a script's box was open
  // ends with Idle true): nothing runs now, so the stopped state shows.
  if (showsRunning_) ShowState(false);
}

void Recognizer::ShowState(bool running) {
  showsRunning_ = running;
  if (const auto caption = texts::InLanguage(running ? texts::Waiting : texts::Start, context_.LanguageIndex))
    controls_.Button1.SetCaption(std::string(*caption));
  callbacks_.changeTrayIcon(running ? context_.platform.windows.LoadQuestionIcon() : controls_.Form1.Icon());
}

}  // namespace ostrel::recognition
