#include "recognition/recognizer.h"

#include <string>
#include <utility>

#include "model/direction.h"
#include "recognition/foreground_refresh.h"

namespace ostrel::recognition {
namespace {

constexpr std::uint32_t kPollSleep = 10;  // milliseconds between polls

}  // namespace

Recognizer::Recognizer(const platform::Platform& platform, model::GestureTable& table,
                       model::ProgramFlags& flags, toolkit::Form& mainWindow, toolkit::Button& button1,
                       toolkit::ListBox& list1, toolkit::ListBox& list2, CommandLauncher& launcher,
                       const std::int32_t& languageIndex, platform::WindowHandle& savedForeground,
                       RecognizerCallbacks callbacks)
    : platform_(platform),
      table_(table),
      flags_(flags),
      mainWindow_(mainWindow),
      button1_(button1),
      list1_(list1),
      list2_(list2),
      launcher_(launcher),
      languageIndex_(languageIndex),
      savedForeground_(savedForeground),
      callbacks_(std::move(callbacks)) {}

void Recognizer::Button1Click() {
  // The recorder disables Button1 while it records, so no run starts meanwhile.
  if (!button1_.Enabled()) return;
  flags_.Idle = !flags_.Idle;
  AnchorPoint = platform_.cursor.GetCursorPos();
  ShowState(!flags_.Idle);
  progress_.Clear(table_);
  // TriggerReleased is left as it is: a release reported before this run started is acted on at
  // its first poll.
  while (!flags_.Idle) {
    if (Poll()) return;
  }
}

bool Recognizer::Poll() {
  const platform::Point sample = platform_.cursor.GetCursorPos();
  // Small moves add up: the anchor stays until the cursor leaves the circle around it.
  if (model::IsStep(sample.x - AnchorPoint.x, AnchorPoint.y - sample.y)) {
    progress_.Step(table_, model::MatchDirection(AnchorPoint, sample));
    AnchorPoint = sample;
  }
  const GestureChoice best = progress_.Choose(table_);
  // The choice does not look at commands: a chosen gesture without one fires nothing, even when a
  // shorter complete gesture has a command.
  if (best.gesture >= 0 && !table_.GestureCommands[static_cast<std::size_t>(best.gesture)].empty() &&
      flags_.TriggerReleased) {
    Fire(best.gesture);
    return true;
  }
  if (flags_.TriggerReleased) {
    ForegroundRefresh(platform_.windows, savedForeground_);
    callbacks_.pump();
    flags_.TriggerReleased = false;
    // The nested call flips Idle to true, shows the stopped state and clears the counters.
    button1_.Click();
  }
  callbacks_.pump();
  platform_.clock.Sleep(kPollSleep);
  return false;
}

void Recognizer::Fire(std::int32_t gesture) {
  flags_.TriggerReleased = false;
  progress_.Clear(table_);
  list1_.SetItemIndex(gesture);
  list2_.SetItemIndex(gesture);
  // A copy: the script branch pumps, and a handler that runs there may change the table.
  const std::string command = table_.GestureCommands[static_cast<std::size_t>(gesture)];
  launcher_.LaunchCommand(command);
  callbacks_.drawGesture();
  ForegroundRefresh(platform_.windows, savedForeground_);
  button1_.Click();
}

void Recognizer::ShowState(bool running) {
  if (languageIndex_ == 0) button1_.SetCaption(running ? "Waiting..." : "Start");
  if (languageIndex_ == 1) button1_.SetCaption(running ? "Ожидание" : "Старт");
  callbacks_.changeTrayIcon(running ? platform_.windows.LoadQuestionIcon() : mainWindow_.Icon());
}

}  // namespace ostrel::recognition
