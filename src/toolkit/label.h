/*
 * Holds the caption of a text control; its setter ignores an equal text, so the peer hears of real
 * changes only.
 */
#pragma once
// A static text.
#include <string>

#include "toolkit/control.h"

namespace ostrel::toolkit {

class Label : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }  // UTF-8
  void SetCaption(std::string captionUtf8);

 protected:
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

 private:
  std::string caption_;
};

}  // namespace ostrel::toolkit
