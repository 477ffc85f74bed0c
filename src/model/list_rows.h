#pragma once
// One list box as the gesture model sees it: rows of 8-bit text and one selected row. The shell
// adapts the toolkit's list boxes to it; tests, the fuzzer and the benchmarks use MemoryListRows.
#include <cstdint>
#include <string>
#include <vector>

namespace ostrel::model {

class ListRows {
 public:
  virtual ~ListRows() = default;
  virtual std::int32_t Count() const = 0;
  // The selected row, -1 when none is selected.
  virtual std::int32_t ItemIndex() const = 0;
  // Selects a row from code (runs no click handler); -1 selects none.
  virtual void SetItemIndex(std::int32_t index) = 0;
  virtual void Add(const std::string& text) = 0;
  // Appends rows in order; a list box on the screen fills them in one pass.
  virtual void AddAll(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) Add(text);
  }
  // Removes a row; a selected row that is removed leaves no row selected.
  virtual void Delete(std::int32_t index) = 0;
  // Replaces the text of an existing row; the selection does not move.
  virtual void SetItem(std::int32_t index, const std::string& text) = 0;
  virtual std::string Item(std::int32_t index) const = 0;
};

}  // namespace ostrel::model
