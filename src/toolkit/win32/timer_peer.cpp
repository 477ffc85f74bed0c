#include "toolkit/win32/timer_peer.h"

#include "toolkit/win32/window_classes.h"

namespace ostrel::toolkit::win32 {

namespace {

constexpr UINT_PTR kTimerId = 1;

}  // namespace

TimerPeer::TimerPeer(Timer& timer, HINSTANCE instance) : timer_(timer) {
  CreateWindowExW(0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, this);
  Apply();
}

TimerPeer::~TimerPeer() {
  // Destroying the window ends its timer and drops its pending ticks.
  if (window_) DestroyWindow(window_);
}

LRESULT TimerPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kTimerId) {
    timer_.Tick();
    return 0;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void TimerPeer::Changed(Property property, std::int32_t) {
  if (property == Property::Interval || property == Property::Enabled) Apply();
}

void TimerPeer::Apply() {
  if (!window_) return;
  // Setting the timer again restarts the period, as a changed interval should.
  if (timer_.Enabled() && timer_.Interval() > 0)
    SetTimer(window_, kTimerId, timer_.Interval(), nullptr);
  else
    KillTimer(window_, kTimerId);
}

}  // namespace ostrel::toolkit::win32
