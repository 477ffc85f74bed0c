/*
 * Lists child controls without owning them: destroying the container only clears their parent_, so
 * no child keeps a dangling pointer.
 */
#include "toolkit/container.h"

#include <algorithm>

#include "toolkit/control.h"

namespace ostrel::toolkit {

Container::~Container() {
  for (Control* child : children_) child->parent_ = nullptr;
}

void Container::AddChild(Control* child) { children_.push_back(child); }

void Container::RemoveChild(Control* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace ostrel::toolkit
