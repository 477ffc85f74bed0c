#include "shell/window_fade.h"

#include "platform/winapi_numbers.h"

namespace ostrel::shell {
namespace {

constexpr std::uint8_t kOpaque = 255;

}  // namespace

WindowFade::WindowFade(ProgramContext& context, FadeControls controls)
    : context_(context), controls_(controls) {}

void WindowFade::MakeLayered() {
  OsMajorVersion = context_.platform.kernel.MajorVersion();
  if (!Fades()) return;
  platform::WindowSystem& windows = context_.platform.windows;
  const platform::WindowHandle window = controls_.Form1.Handle();
  windows.SetWindowExStyle(window, windows.GetWindowExStyle(window) | winapi::WsExLayered);
  windows.LoadLayeredAlpha();
  SetAlpha(0);
}

void WindowFade::FadeIn() {
  Fade([](std::int32_t elapsed) { return elapsed * 255 / FadeDuration; }, kOpaque);
}

void WindowFade::FadeOut() {
  Fade([](std::int32_t elapsed) { return 255 - elapsed * 255 / FadeDuration; }, 0);
}

template <typename AlphaOf>
void WindowFade::Fade(AlphaOf alphaOf, std::uint8_t finalAlpha) {
  platform::Clock& clock = context_.platform.clock;
  FadeElapsed = 0;
  FadeStart = clock.GetTickCount();
  // A fade may run inside a recording, which keeps List1 disabled, or inside another fade: both
  // find List1 as they left it when this one ends.
  const bool list1WasEnabled = controls_.List1.Enabled();
  controls_.List1.SetEnabled(false);
  while (FadeElapsed < FadeDuration) {
    SetAlpha(static_cast<std::uint8_t>(alphaOf(FadeElapsed)));
    context_.pump();
    // The difference of two tick counts, right across the counter's wrap.
    FadeElapsed = static_cast<std::int32_t>(clock.GetTickCount() - FadeStart);
  }
  const bool hiddenMeanwhile = !context_.platform.windows.IsWindowVisible(controls_.Form1.Handle());
  SetAlpha(hiddenMeanwhile ? 0 : finalAlpha);
  controls_.List1.SetEnabled(list1WasEnabled);
}

void WindowFade::SetAlpha(std::uint8_t alpha) {
  context_.platform.windows.SetLayeredAlpha(controls_.Form1.Handle(), alpha);
}

}  // namespace ostrel::shell
