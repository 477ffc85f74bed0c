#include "trigger/hook_bridge.h"

#include <utility>

#include "recognition/foreground_refresh.h"
#include "toolkit/application.h"
#include "trigger/full_screen.h"

namespace ostrel::trigger {
namespace {

constexpr std::uint32_t kKeyReleased = 0x80000000u;  // bit 31 of a keystroke's flags

}  // namespace

HookBridge::HookBridge(const platform::Platform& platform, toolkit::Form& mainWindow,
                       model::ProgramFlags& flags, TriggerControls controls,
                       StoreOpener openStore, platform::WindowHandle& savedForeground,
                       std::function<void()> pump)
    : platform_(platform),
      mainWindow_(mainWindow),
      flags_(flags),
      controls_(controls),
      openStore_(std::move(openStore)),
      savedForeground_(savedForeground),
      pump_(std::move(pump)) {}

void HookBridge::CreateSharedBlock() {
  block_.Open(platform_.kernel);
  block_.SetMainWindow(mainWindow_.Handle());
}

void HookBridge::SelectTriggerButton(std::int32_t button) {
  if (const auto messages = TriggerMessagesOf(button)) {
    messages_ = *messages;
    block_.SetTriggerButton(static_cast<std::uint8_t>(button));
  }
  pump_();
}

void HookBridge::WMHookEvent(std::uintptr_t code, std::intptr_t lParam) {
  if (const auto click = ReplayClickOf(code)) Replay(*click);
  pump_();

  const bool shift = code == kelvo::ShiftReport;
  const bool released = (static_cast<std::uint32_t>(lParam) & kKeyReleased) != 0;
  if (shift && released && flags_.Suspended) {
    flags_.Suspended = false;
    controls_.UseMouse.SetChecked(true);
    return;
  }
  if (shift && !released && controls_.UseMouse.Checked()) {
    flags_.Suspended = true;
    controls_.UseMouse.SetChecked(false);
    return;
  }
  if (!controls_.UseMouse.Checked()) return;

  if ((code == messages_.TriggerDown || code == messages_.TriggerNcDown) &&
      controls_.Button1.Enabled()) {
    // A press during a run starts a nested run: Button1Click flips Idle, so it must be true here.
    flags_.Idle = true;
    pump_();
    controls_.Button1.Click();
  }
  if ((code == messages_.TriggerUp || code == messages_.TriggerNcUp) && !flags_.Idle) {
    recognition::ForegroundRefresh(platform_.windows, savedForeground_);
    pump_();
    flags_.TriggerReleased = true;
  }
}

void HookBridge::Replay(const ReplayClick& click) {
  // With no trigger button in the block the hook library lets the injected click through.
  block_.SetTriggerButton(0);
  platform_.windows.MouseEvent(click.downFlags);
  platform_.windows.MouseEvent(click.upFlags);
  const toolkit::Application* application = mainWindow_.GetApplication();
  const platform::WindowHandle intermediate =
      click.button == 2 ? (application ? application->Handle() : 0)
                        : platform_.windows.GetDesktopWindow();
  recognition::ShuffleForeground(platform_.windows, intermediate, savedForeground_);
  pump_();
  block_.SetTriggerButton(click.button);
}

void HookBridge::UseMouseClick() {
  if (!controls_.UseMouse.Checked()) {
    platform_.hooks.UnInstallHook();  // UM keeps its stored value
    return;
  }
  platform_.hooks.InstallHook();
  openStore_(".\\Gesture.ini").WriteBool("Main", "UM", true);
  if (controls_.UseLeft.Checked())
    SelectTriggerButton(1);
  else if (controls_.UseMiddle.Checked())
    SelectTriggerButton(2);
  else if (controls_.UseRight.Checked())
    SelectTriggerButton(3);
}

void HookBridge::ChooseButton(std::int32_t button) {
  openStore_(".\\Gesture.ini").WriteInteger("Main", "MB", button);
  SelectTriggerButton(button);
}

void HookBridge::UseLeftClick() { ChooseButton(1); }
void HookBridge::UseMiddleClick() { ChooseButton(2); }

void HookBridge::UseRightClick() {
  ChooseButton(3);
  // Button1Click flips Idle back to true and, finding it true, shows the stopped state.
  flags_.Idle = false;
  controls_.Button1.Click();
}

void HookBridge::Timer2Timer() {
  pump_();
  if (!controls_.UseMouse.Checked() && !flags_.Suspended) return;
  platform::WindowSystem& windows = platform_.windows;
  const geometry::Rect rect = windows.GetWindowRect(windows.GetForegroundWindow());
  const std::uint32_t exStyle = windows.GetWindowExStyle(windows.GetForegroundWindow());
  if (IsFullScreen(rect, exStyle, platform_.cursor.ScreenWidth(), platform_.cursor.ScreenHeight())) {
    flags_.Suspended = true;
    controls_.UseMouse.SetChecked(false);
  } else if (flags_.Suspended) {
    flags_.Suspended = false;
    controls_.UseMouse.SetChecked(true);
  }
}

}  // namespace ostrel::trigger
