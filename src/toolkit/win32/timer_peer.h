#pragma once
// A window timer: SetTimer on a hidden message-only window of its own; each WM_TIMER is a
// Timer::Tick. The timer runs while the toolkit's timer is enabled with an interval above 0.
#include "toolkit/peer.h"
#include "toolkit/timer.h"
#include "toolkit/win32/windows_api.h"

namespace ostrel::toolkit::win32 {

class TimerPeer final : public Peer {
 public:
  TimerPeer(Timer& timer, HINSTANCE instance);
  ~TimerPeer() override;
  TimerPeer(const TimerPeer&) = delete;
  TimerPeer& operator=(const TimerPeer&) = delete;

  WindowHandle Handle() const override { return 0; }
  void Changed(Property property, std::int32_t index) override;

  // The window procedure of the class (window_classes.h).
  template <typename Owner>
  friend LRESULT CALLBACK OwnedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Apply();
  Timer& timer_;
  HWND window_ = nullptr;
};

}  // namespace ostrel::toolkit::win32
