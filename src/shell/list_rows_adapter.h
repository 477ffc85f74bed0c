#pragma once
// The gesture model sees List1, List2 and the catalogue box's list as plain rows of text; these
// adapters give it the toolkit's controls.
#include "model/list_rows.h"
#include "toolkit/combo_box.h"
#include "toolkit/list_box.h"

namespace ostrel::shell {

class ListBoxRows final : public model::ListRows {
 public:
  explicit ListBoxRows(toolkit::ListBox& list) : list_(list) {}
  std::int32_t Count() const override { return list_.Count(); }
  std::int32_t ItemIndex() const override { return list_.ItemIndex(); }
  void SetItemIndex(std::int32_t index) override { list_.SetItemIndex(index); }
  void Add(const std::string& text) override { list_.Add(text); }
  void Delete(std::int32_t index) override { list_.Delete(index); }
  void SetItem(std::int32_t index, const std::string& text) override { list_.SetItem(index, text); }
  std::string Item(std::int32_t index) const override { return list_.Item(index); }

 private:
  toolkit::ListBox& list_;
};

// The list of a combo box. Replacing an item is not something the catalogue does.
class ComboBoxRows final : public model::ListRows {
 public:
  explicit ComboBoxRows(toolkit::ComboBox& combo) : combo_(combo) {}
  std::int32_t Count() const override { return combo_.Count(); }
  std::int32_t ItemIndex() const override { return combo_.ItemIndex(); }
  void SetItemIndex(std::int32_t index) override { combo_.SetItemIndex(index); }
  void Add(const std::string& text) override { combo_.Add(text); }
  void AddAll(const std::vector<std::string>& texts) override { combo_.AddAll(texts); }
  void Delete(std::int32_t index) override { combo_.Delete(index); }
  void SetItem(std::int32_t index, const std::string& text) override;
  std::string Item(std::int32_t index) const override { return combo_.Item(index); }

 private:
  toolkit::ComboBox& combo_;
};

}  // namespace ostrel::shell
