#include "toolkit/timer.h"

namespace ostrel::toolkit {

Timer::Timer(Form* owner) : Component(owner) {}

Timer::~Timer() { DestroyPeer(); }

void Timer::SetInterval(std::uint32_t milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  Push(Property::Interval);
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Push(Property::Enabled);
}

void Timer::Tick() {
  if (!enabled_ || interval_ == 0) return;
  DispatchUserEvent([this] {
    if (OnTimer) OnTimer();
  });
}

void Timer::CreatePeer(PeerFactory& factory) {
  if (peer_ || peerTried_) return;
  peerTried_ = true;
  peer_ = factory.CreatePeer(*this);
}

void Timer::DestroyPeer() {
  peer_.reset();
  peerTried_ = false;
}

void Timer::Push(Property property) {
  if (peer_) peer_->Changed(property, -1);
}

}  // namespace ostrel::toolkit
