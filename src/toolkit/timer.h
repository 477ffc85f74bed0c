#pragma once
// A window timer. The peer (SetTimer on the application's window) calls Tick() every Interval
// while Enabled; without a peer a test calls Tick() itself.
#include <cstdint>
#include <functional>
#include <memory>

#include "toolkit/component.h"

namespace ostrel::toolkit {

class Timer : public Component {
 public:
  explicit Timer(Form* owner = nullptr);
  ~Timer() override;

  std::uint32_t Interval() const { return interval_; }  // milliseconds
  void SetInterval(std::uint32_t milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  std::function<void()> OnTimer;

  // One period has passed: OnTimer through the dispatch, when enabled (and the interval is not 0).
  void Tick();

  Peer* GetPeer() const { return peer_.get(); }
  void CreatePeer(PeerFactory& factory) override;
  void DestroyPeer() override;
  bool HasPeer() const override { return peer_ != nullptr; }

 private:
  void Push(Property property);
  std::uint32_t interval_ = 1000;
  bool enabled_ = true;
  bool peerTried_ = false;
  std::unique_ptr<Peer> peer_;
};

}  // namespace ostrel::toolkit
