#pragma once
// A control that holds others (a form or a group box). Children's bounds are in its client
// coordinates, and radio buttons with the same container form one group.
#include <vector>

namespace ostrel::toolkit {

class Control;
class Form;

class Container {
 public:
  Container() = default;
  virtual ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  // Direct children, in the order they were added.
  const std::vector<Control*>& Children() const { return children_; }

  // The form this container belongs to (itself for a form).
  virtual Form* ContainerForm() = 0;
  // False when input to the children must be ignored (the container, or one above it, is disabled
  // or hidden).
  virtual bool ChildrenTakeInput() const = 0;
  // Pushed to the native side when a child needs it (the peer of a group box must exist before
  // its children's).
  virtual void EnsureContainerPeer() = 0;

 private:
  friend class Control;
  void AddChild(Control* child);
  void RemoveChild(Control* child);
  std::vector<Control*> children_;
};

}  // namespace ostrel::toolkit
