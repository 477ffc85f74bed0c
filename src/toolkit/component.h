#pragma once
// What controls, timers, menus and dialogs share: a name, the form that owns them (which creates
// their peers and whose application catches the errors of their events) and the event dispatch.
#include <functional>
#include <string>

#include "toolkit/peer.h"

namespace ostrel::toolkit {

class Component {
 public:
  // Registers with the owner form, when there is one; see peer.h for when the peer appears.
  explicit Component(Form* owner = nullptr);
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Form* Owner() const { return owner_; }
  // Moves the component to another form (or none); its peer is destroyed first.
  void SetOwner(Form* owner);

  // Creates the peer through the factory if there is none yet. The form calls this.
  virtual void CreatePeer(PeerFactory& factory) = 0;
  virtual void DestroyPeer() = 0;
  virtual bool HasPeer() const = 0;

  // The application of the owner form; nullptr for a component on its own.
  Application* OwnerApplication() const;

 protected:
  // Runs an event that came from the user or the system (a peer report, a timer tick) through the
  // owner application's Dispatch, which catches an escaping exception and shows the error box.
  // Without an application the action runs directly and an exception reaches the caller.
  void DispatchUserEvent(const std::function<void()>& action) const;

 private:
  friend class Form;
  std::string name_;
  Form* owner_ = nullptr;
};

}  // namespace ostrel::toolkit
