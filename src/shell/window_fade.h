#pragma once
// The main window's transparency: on a system whose major version is 5 the window is layered,
// fully transparent from start-up on, and fades in and out over FadeDuration; on any other the
// window stays opaque and no alpha is ever set.
//
// A fade pumps without sleeping, so any handler runs inside it, another fade too. Both fades share
// FadeStart and FadeElapsed: a fade started inside another runs to its end, and the outer one then
// ends at its next test and sets its own final alpha.
#include <cstdint>

#include "context/program_context.h"
#include "toolkit/form.h"
#include "toolkit/list_box.h"

namespace ostrel::shell {

// The main window, whose alpha changes, and List1, which is disabled while a fade runs and then
// left as the fade found it.
struct FadeControls {
  toolkit::Form& Form1;
  toolkit::ListBox& List1;
};

class WindowFade {
 public:
  static constexpr std::int32_t FadeDuration = 1000;  // milliseconds

  WindowFade(ProgramContext& context, FadeControls controls);

  // Start-up: reads the version; on major version 5 adds WS_EX_LAYERED to the main window, looks
  // up SetLayeredWindowAttributes and sets the alpha to 0.
  void MakeLayered();
  // Whether the window fades (major version 5).
  bool Fades() const { return OsMajorVersion == 5; }

  // Alpha 0: set before the window shows, so that it shows nothing until its fade in begins.
  void MakeTransparent() { SetAlpha(0); }
  // Alpha 0 to 254 by elapsed time, then 255; 0 instead when the window was hidden meanwhile (a
  // minimise inside the fade in), so that it waits transparent for its next show.
  void FadeIn();
  // Alpha 255 down to 1 by elapsed time, then 0.
  void FadeOut();

  std::uint32_t OsMajorVersion = 0;

 private:
  template <typename AlphaOf>
  void Fade(AlphaOf alphaOf, std::uint8_t finalAlpha);
  void SetAlpha(std::uint8_t alpha);

  ProgramContext& context_;
  FadeControls controls_;
  std::uint32_t FadeStart = 0;
  std::int32_t FadeElapsed = 0;
};

}  // namespace ostrel::shell
