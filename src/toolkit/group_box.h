#pragma once
// A framed container (the trigger settings); its children are placed in its client coordinates.
#include <string>

#include "toolkit/container.h"
#include "toolkit/control.h"

namespace ostrel::toolkit {

class GroupBox : public Control, public Container {
 public:
  using Control::Control;
  ~GroupBox() override;

  const std::string& Caption() const { return caption_; }  // UTF-8; empty draws no title
  void SetCaption(std::string captionUtf8);

  Form* ContainerForm() override { return Owner(); }
  bool ChildrenTakeInput() const override { return TakesInput(); }
  void EnsureContainerPeer() override;

 protected:
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

 private:
  std::string caption_;
};

}  // namespace ostrel::toolkit
