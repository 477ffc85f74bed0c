#pragma once
// A list box held in memory, with the selection rules of a system list box: removing the selected
// row selects none, removing a row above the selection keeps the same row selected.
#include <string>
#include <vector>

#include "model/list_rows.h"

namespace ostrel::model {

class MemoryListRows final : public ListRows {
 public:
  std::int32_t Count() const override;
  std::int32_t ItemIndex() const override;
  void SetItemIndex(std::int32_t index) override;
  void Add(const std::string& text) override;
  void Delete(std::int32_t index) override;
  void SetItem(std::int32_t index, const std::string& text) override;
  std::string Item(std::int32_t index) const override;

  const std::vector<std::string>& Items() const { return items_; }

 private:
  bool Valid(std::int32_t index) const;

  std::vector<std::string> items_;
  std::int32_t selected_ = -1;
};

}  // namespace ostrel::model
