#include "trigger/hook_bridge.h"

#include "kelvo/exclude_block.h"
#include "model/store_keys.h"
#include "platform/winapi_numbers.h"
#include "recognition/foreground_refresh.h"
#include "toolkit/application.h"
#include "trigger/full_screen.h"

namespace ostrel::trigger {
namespace {

// Counts a report as being handled for as long as its handler runs.
class NestedReport {
 public:
  explicit NestedReport(std::int32_t& depth) : depth_(depth) { ++depth_; }
  ~NestedReport() { --depth_; }
  NestedReport(const NestedReport&) = delete;
  NestedReport& operator=(const NestedReport&) = delete;

 private:
  std::int32_t& depth_;
};

}  // namespace

HookBridge::HookBridge(ProgramContext& context, TriggerControls controls)
    : context_(context), controls_(controls) {}

void HookBridge::CreateSharedBlock() {
  block_.Open(context_.platform.kernel);
  block_.SetMainWindow(controls_.Form1.Handle());
}

void HookBridge::SelectTriggerButton(std::int32_t button) {
  if (const auto messages = TriggerMessagesOf(button)) {
    messages_ = *messages;
    selectedButton_ = static_cast<std::uint8_t>(button);
    block_.SetTriggerButton(ArmedButton(selectedButton_));
  }
  context_.pump();
}

std::uint8_t HookBridge::ArmedButton(std::uint8_t button) const {
  // The hook library swallows every press of the button in the block; while the trigger is off
  // the program ignores those presses, so none may be taken from the windows.
  // A menu's loop takes the mouse itself: a click on an item with the trigger button must
  // reach the menu, not start a run.
  // A script that runs leaves every press to its window, too.
  return controls_.UseMouse.Checked() && openMenus_ == 0 && !context_.flags.ScriptRunning ? button : 0;
}

void HookBridge::MenuOpened() {
  if (openMenus_++ == 0) context_.MenuForeground = context_.platform.windows.GetForegroundWindow();
  context_.flags.MenuOpen = true;
  block_.SetTriggerButton(0);
}

void HookBridge::MenuClosed() {
  if (openMenus_ > 0) --openMenus_;
  context_.flags.MenuOpen = openMenus_ > 0;
  block_.SetTriggerButton(ArmedButton(selectedButton_));
}

void HookBridge::ScriptRunningChanged() { block_.SetTriggerButton(ArmedButton(selectedButton_)); }

void HookBridge::WMHookEvent(std::uintptr_t code, std::intptr_t lParam) {
  const bool press = code == messages_.TriggerDown || code == messages_.TriggerNcDown;
  const bool release = code == messages_.TriggerUp || code == messages_.TriggerNcUp;
  // The reports are entered in the order the hook library posted them, but the pumps below may
  // handle a release before its press has started a run: which press a release ends is settled
  // here, before anything pumps.
  const std::uint32_t thisPress = press ? ++lastPress_ : lastPress_;
  if (release) endedPress_ = lastPress_;
  if (press) handedOver_.reset();
  if (handedOver_ && (release || ReplayClickOf(code))) {
    // The release of a press handed to the window came before the hook library saw the press
    // injected, so the library swallowed it as the trigger's: the window has the press and must
    // get its release, and the click the library asks to replay is that same press.
    if (release) context_.platform.windows.MouseEvent(handedOver_->upFlags);
    if (!release) handedOver_.reset();
    return;
  }
  if (nestedReports_ >= MaxNestedReports) {
    // Too deep to pump again; the run of the press that this release ends still ends.
    if (release && RecognizerRuns()) context_.flags.TriggerReleased = true;
    return;
  }
  const NestedReport nested(nestedReports_);

  if (const auto click = ReplayClickOf(code)) Replay(*click);
  context_.pump();

  const bool shift = code == kelvo::ShiftReport;
  const bool released = (static_cast<std::uint32_t>(lParam) & (winapi::KfUp << 16)) != 0;
  // The Shift keys a script sends are reported as any Shift is; the trigger is passive anyway.
  if (shift && context_.flags.ScriptRunning) return;
  if (shift && released && context_.flags.Suspended) {
    context_.flags.Suspended = false;
    suspendedByShift_ = false;
    controls_.UseMouse.SetChecked(true);
    return;
  }
  if (shift && !released && controls_.UseMouse.Checked()) {
    context_.flags.Suspended = true;
    suspendedByShift_ = true;
    controls_.UseMouse.SetChecked(false);
    return;
  }
  if (!controls_.UseMouse.Checked()) return;

  if (press && controls_.Button1.Enabled() && thisPress > cancelledPress_) {
    // A press during a run starts a nested run: Button1Click flips Idle, so it must be true here.
    context_.flags.Idle = true;
    context_.pump();
    // The run starts knowing whether its press has ended already (its release handled by one of
    // the pumps above, or the mouse hook removed): then its first poll ends it.
    if (controls_.Button1.Enabled()) context_.flags.TriggerReleased = endedPress_ >= thisPress;
    context_.flags.PressRun = true;
    controls_.Button1.Click();
    context_.flags.PressRun = false;
  }
  if (release && RecognizerRuns()) {
    recognition::ForegroundRefresh(context_);
    context_.pump();
    context_.flags.TriggerReleased = true;
  }
}

bool HookBridge::RecognizerRuns() const {
  // The recorder clears Idle too, but keeps Button1 disabled while it records.
  return !context_.flags.Idle && controls_.Button1.Enabled();
}

void HookBridge::CancelHeldPress() {
  if (endedPress_ == lastPress_) return;
  endedPress_ = lastPress_;
  cancelledPress_ = lastPress_;
  // A click of Button1 stops the run as a second click does: nothing fires.
  if (RecognizerRuns()) controls_.Button1.Click();
}

void HookBridge::Replay(const ReplayClick& click) {
  // With no trigger button in the block the hook library lets the injected click through.
  block_.SetTriggerButton(0);
  context_.platform.windows.MouseEvent(click.downFlags);
  context_.platform.windows.MouseEvent(click.upFlags);
  const toolkit::Application* application = controls_.Form1.GetApplication();
  const platform::WindowHandle intermediate =
      click.button == 2 ? (application ? application->Handle() : 0)
                        : context_.platform.windows.GetDesktopWindow();
  recognition::ShuffleForeground(context_, intermediate);
  context_.pump();
  block_.SetTriggerButton(ArmedButton(click.button));
}

void HookBridge::HandPressToWindow(platform::Point pressPoint) {
  const std::uint8_t button = selectedButton_;
  const auto click = ReplayClickOf(kelvo::ReplayLeft + button - 1);
  if (button == 0 || !click) return;
  // Its release will not be reported: the press has ended as far as the program is concerned.
  endedPress_ = lastPress_;
  platform::CursorAndScreen& cursor = context_.platform.cursor;
  const platform::Point now = cursor.GetCursorPos();
  cursor.SetCursorPos(pressPoint);
  block_.CountHandOver();
  context_.platform.windows.MouseEvent(click->downFlags);
  cursor.SetCursorPos(now);
  handedOver_ = *click;
}

void HookBridge::PublishExcludedPrograms(const std::vector<std::string>& programs) {
  if (excludeBlock_ == nullptr && programs.empty()) return;
  if (excludeBlock_ == nullptr)
    excludeBlock_ = context_.platform.kernel.CreateSharedBlock(kelvo::ExcludeBlockName, kelvo::ExcludeBlockSize);
  if (excludeBlock_ != nullptr) kelvo::WriteExcludedNames(excludeBlock_, programs);
}

void HookBridge::UseMouseClick() {
  if (!controls_.UseMouse.Checked()) {
    context_.platform.hooks.UnInstallHook();  // UM keeps its stored value
    block_.SetTriggerButton(0);
    // A press now held is given up: suspended or switched off, the trigger does nothing.
    CancelHeldPress();
    return;
  }
  context_.platform.hooks.InstallHook();
  context_.openStore(".\\Gesture.ini").WriteBool(model::MainSection, model::UseMouseKey, true);
  if (controls_.UseLeft.Checked())
    SelectTriggerButton(1);
  else if (controls_.UseMiddle.Checked())
    SelectTriggerButton(2);
  else if (controls_.UseRight.Checked())
    SelectTriggerButton(3);
}

void HookBridge::ChooseButton(std::int32_t button) {
  context_.openStore(".\\Gesture.ini").WriteInteger(model::MainSection, model::MouseButtonKey, button);
  SelectTriggerButton(button);
}

void HookBridge::UseLeftClick() { ChooseButton(1); }
void HookBridge::UseMiddleClick() { ChooseButton(2); }

void HookBridge::UseRightClick() {
  ChooseButton(3);
  // Button1Click flips Idle back to true and, finding it true, shows the stopped state.
  context_.flags.Idle = false;
  controls_.Button1.Click();
}

void HookBridge::Timer2Timer() {
  context_.pump();
  if (!controls_.UseMouse.Checked() && !context_.flags.Suspended) return;
  platform::WindowSystem& windows = context_.platform.windows;
  const geometry::Rect rect = windows.GetWindowRect(windows.GetForegroundWindow());
  const std::uint32_t exStyle = windows.GetWindowExStyle(windows.GetForegroundWindow());
  if (IsFullScreen(rect, exStyle, context_.platform.cursor.ScreenWidth(), context_.platform.cursor.ScreenHeight())) {
    context_.flags.Suspended = true;
    controls_.UseMouse.SetChecked(false);
  } else if (context_.flags.Suspended) {
    // Shift still down keeps its suspension until its release: a held key's repeats come late
    // or, under some systems, never, so the key's state tells.
    if (suspendedByShift_ && windows.KeyDown(winapi::VkShift)) return;
    context_.flags.Suspended = false;
    suspendedByShift_ = false;
    controls_.UseMouse.SetChecked(true);
  }
}

}  // namespace ostrel::trigger
