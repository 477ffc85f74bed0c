/*
 * Holds the items, the selection and the text, and keeps the three consistent in both directions.
 * Calls from code change the stored state first and then push the property, without running
 * OnChange. Reports from the peer store what the native box already shows, so they push nothing,
 * and run OnChange through DispatchInput. Indices from outside pass ValidIndex or Item before they
 * reach the vector.
 */
#include "toolkit/combo_box.h"

#include <algorithm>

#include "toolkit/error.h"
#include "toolkit/integer_text.h"

namespace ostrel::toolkit {

const std::string& ComboBox::Item(std::int32_t index) const {
  if (index < 0 || index >= Count())
    RaiseError("List index out of bounds (" + IntToStr(index) + ")");
  return items_[static_cast<std::size_t>(index)];
}

std::int32_t ComboBox::Add(std::string item) {
  items_.push_back(std::move(item));
  const std::int32_t index = Count() - 1;
  Push(Property::ItemInserted, index);
  return index;
}

void ComboBox::SetMaxLength(std::int32_t length) {
  if (length < 0) length = 0;
  if (length == maxLength_) return;
  maxLength_ = length;
  Push(Property::MaxLength);
}

void ComboBox::AddAll(const std::vector<std::string>& items) {
  if (items.empty()) return;
  const std::int32_t first = Count();
  items_.insert(items_.end(), items.begin(), items.end());
  // The pushed index is where the new items begin: adding 2 items to 3 pushes 3.
  Push(Property::ItemsAdded, first);
}

void ComboBox::Delete(std::int32_t index) {
  // Raises before anything has changed, so a bad index leaves the items and the selection alone.
  Item(index);  // range check
  items_.erase(items_.begin() + index);
  Push(Property::ItemDeleted, index);
  if (itemIndex_ == index) {
    // The edit field keeps what it shows; a drop-down list shows its (now empty) selection.
    itemIndex_ = -1;
    Push(Property::ItemIndex);
    if (style_ == ComboStyle::DropDownList) {
      text_.clear();
      Push(Property::Text);
    }
  } else if (itemIndex_ > index) {
    // The selected item moved down one place: with item 4 selected, deleting item 1 makes it item
    // 3. Its text is the same, so Text is not pushed.
    --itemIndex_;
    Push(Property::ItemIndex);
  }
}

void ComboBox::Clear() {
  items_.clear();
  itemIndex_ = -1;
  if (style_ == ComboStyle::DropDownList) text_.clear();
  Push(Property::ItemsCleared);
}

std::int32_t ComboBox::ValidIndex(std::int32_t index) const {
  return index >= 0 && index < Count() ? index : -1;
}

void ComboBox::SetItemIndex(std::int32_t index) {
  // With 3 items, index 7 becomes -1 and is treated as no selection.
  index = ValidIndex(index);
  if (index == itemIndex_) return;
  itemIndex_ = index;
  // As the native box does: a selection shows its item in the field, no selection empties it.
  text_ = index >= 0 ? items_[static_cast<std::size_t>(index)] : std::string();
  Push(Property::ItemIndex);
  Push(Property::Text);
}

void ComboBox::SetText(std::string text) {
  if (style_ == ComboStyle::DropDownList) {
    auto found = std::find(items_.begin(), items_.end(), text);
    // Duplicates resolve to the first match: in a, b, b the text b selects index 1.
    SetItemIndex(found == items_.end() ? -1 : static_cast<std::int32_t>(found - items_.begin()));
    return;
  }
  if (text == text_) return;
  text_ = std::move(text);
  Push(Property::Text);
}

void ComboBox::UserPicked(std::int32_t index) {
  DispatchInput([&] {
    itemIndex_ = ValidIndex(index);
    text_ = itemIndex_ >= 0 ? items_[static_cast<std::size_t>(itemIndex_)] : std::string();
    Raise(OnChange);
  });
}

void ComboBox::UserTextChanged(std::string text, std::int32_t itemIndex) {
  if (style_ == ComboStyle::DropDownList) return;
  DispatchInput([&] {
    text_ = std::move(text);
    itemIndex_ = ValidIndex(itemIndex);
    Raise(OnChange);
  });
}

void ComboBox::UserListClosed(std::int32_t itemIndex, std::string fieldText) {
  itemIndex = ValidIndex(itemIndex);
  if (style_ == ComboStyle::DropDownList)
    fieldText = itemIndex >= 0 ? items_[static_cast<std::size_t>(itemIndex)] : std::string();
  // Both values are normalised above, so this compares what would be stored. When UserPicked has
  // already stored the same pick, OnChange does not run a second time.
  if (itemIndex == itemIndex_ && fieldText == text_) return;
  DispatchInput([&] {
    itemIndex_ = itemIndex;
    text_ = std::move(fieldText);
    Raise(OnChange);
  });
}

std::unique_ptr<ControlPeer> ComboBox::MakePeer(PeerFactory& factory) {
  return factory.CreatePeer(*this);
}

}  // namespace ostrel::toolkit
