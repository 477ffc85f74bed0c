#include "model/memory_list_rows.h"

namespace ostrel::model {

bool MemoryListRows::Valid(std::int32_t index) const {
  return index >= 0 && index < Count();
}

std::int32_t MemoryListRows::Count() const { return static_cast<std::int32_t>(items_.size()); }

std::int32_t MemoryListRows::ItemIndex() const { return selected_; }

void MemoryListRows::SetItemIndex(std::int32_t index) { selected_ = Valid(index) ? index : -1; }

void MemoryListRows::Add(const std::string& text) { items_.push_back(text); }

void MemoryListRows::Delete(std::int32_t index) {
  if (!Valid(index)) return;
  items_.erase(items_.begin() + index);
  if (selected_ == index) {
    selected_ = -1;
  } else if (selected_ > index) {
    --selected_;
  }
}

void MemoryListRows::SetItem(std::int32_t index, const std::string& text) {
  if (Valid(index)) items_[static_cast<std::size_t>(index)] = text;
}

std::string MemoryListRows::Item(std::int32_t index) const {
  return Valid(index) ? items_[static_cast<std::size_t>(index)] : std::string();
}

}  // namespace ostrel::model
