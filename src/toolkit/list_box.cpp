/*
 * Keeps a list's items, selection, row height and scroll position, and pushes changes made from
 * code to the peer. The state is changed before the push, because the peer reads it back from
 * here. Insertions and deletions also shift the selection so that it stays on the same item. User
 * reports go the other way: they update the state without a push.
 */
#include "toolkit/list_box.h"

#include <algorithm>

#include "toolkit/error.h"
#include "toolkit/integer_text.h"

namespace ostrel::toolkit {

void ListBox::CheckIndex(std::int32_t index, std::int32_t limit) const {
  if (index < 0 || index >= limit)
    RaiseError("List index out of bounds (" + IntToStr(index) + ")");
}

const std::string& ListBox::Item(std::int32_t index) const {
  CheckIndex(index, Count());
  return items_[static_cast<std::size_t>(index)];
}

std::int32_t ListBox::Add(std::string item) {
  const std::int32_t index = Count();
  Insert(index, std::move(item));
  return index;
}

void ListBox::Insert(std::int32_t index, std::string item) {
  // The limit is one past the last item, so index Count() is valid and appends.
  CheckIndex(index, Count() + 1);
  items_.insert(items_.begin() + index, std::move(item));
  Push(Property::ItemInserted, index);
  // The native list moves its selection with the items as well; pushing it keeps both in step.
  if (itemIndex_ >= index) {
    ++itemIndex_;
    Push(Property::ItemIndex);
  }
}

void ListBox::Delete(std::int32_t index) {
  CheckIndex(index, Count());
  items_.erase(items_.begin() + index);
  Push(Property::ItemDeleted, index);
  if (itemIndex_ == index) {
    itemIndex_ = -1;
    Push(Property::ItemIndex);
  } else if (itemIndex_ > index) {
    --itemIndex_;
    Push(Property::ItemIndex);
  }
  topIndex_ = std::min(topIndex_, std::max(0, Count() - 1));
}

void ListBox::SetItem(std::int32_t index, std::string item) {
  CheckIndex(index, Count());
  items_[static_cast<std::size_t>(index)] = std::move(item);
  Push(Property::ItemReplaced, index);
}

void ListBox::Clear() {
  items_.clear();
  itemIndex_ = -1;
  topIndex_ = 0;
  Push(Property::ItemsCleared);
}

void ListBox::SetItemIndex(std::int32_t index) {
  if (index < 0 || index >= Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Push(Property::ItemIndex);
}

void ListBox::SetItemHeight(std::int32_t height) {
  // ItemAtPos divides by the height, so it must not become 0.
  height = std::max(height, 1);
  if (height == itemHeight_) return;
  itemHeight_ = height;
  Push(Property::ItemHeight);
}

void ListBox::SetTopIndex(std::int32_t index) {
  // The inner max keeps the upper bound from being -1 on an empty list, as std::clamp needs low <=
  // high.
  index = std::clamp(index, 0, std::max(0, Count() - 1));
  if (index == topIndex_) return;
  topIndex_ = index;
  Push(Property::TopIndex);
}

std::int32_t ListBox::ItemAtPos(Point position, bool existingOnly) const {
  if (position.x < 0 || position.y < 0 || position.x >= ClientWidth() ||
      position.y >= ClientHeight())
    return -1;
  // With topIndex_ 3 and rows of 13 pixels, y = 30 gives 3 + 2, row 5.
  const std::int32_t row = topIndex_ + position.y / itemHeight_;
  if (row < Count()) return row;
  return existingOnly ? -1 : Count();
}

Point ListBox::KeyboardMenuPoint() const {
  if (itemIndex_ < 0 || itemIndex_ >= Count()) return {0, 0};
  const Rect row = ItemRect(itemIndex_);
  return {row.left, std::clamp(row.bottom, 0, std::max(ClientHeight(), 0))};
}

Rect ListBox::ItemRect(std::int32_t index) const {
  if (index < 0 || index > Count()) return Rect{};
  // Rows above the first visible one get a negative top: row 1 with topIndex_ 3 and 13-pixel rows
  // starts at -26.
  const std::int32_t top = (index - topIndex_) * itemHeight_;
  return Rect{0, top, ClientWidth(), top + itemHeight_};
}

void ListBox::UserSelected(std::int32_t index) {
  DispatchInput([&] {
    // Stored before OnClick is raised, so the handler reads the new selection.
    itemIndex_ = (index >= 0 && index < Count()) ? index : -1;
    Raise(OnClick);
  });
}

std::unique_ptr<ControlPeer> ListBox::MakePeer(PeerFactory& factory) {
  return factory.CreatePeer(*this);
}

}  // namespace ostrel::toolkit
