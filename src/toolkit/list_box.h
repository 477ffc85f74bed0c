#pragma once
// A single-selection list of 8-bit texts (gesture numbers, commands), rows of ItemHeight pixels
// from the top of the client area, scrolled by TopIndex.
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace ostrel::toolkit {

class ListBox : public Control {
 public:
  using Control::Control;

  // --- items: 8-bit user data in the system code page, byte for byte
  const std::vector<std::string>& Items() const { return items_; }
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  // The item's text; an index out of range raises Error("List index out of bounds (<index>)").
  const std::string& Item(std::int32_t index) const;
  // Appends; returns the new item's index.
  std::int32_t Add(std::string item);
  // index 0..Count(); a selection at or after it moves down with its item.
  void Insert(std::int32_t index, std::string item);
  // A selected item that is deleted leaves no selection; one after it moves up with its item.
  void Delete(std::int32_t index);
  // Replaces the text; the selection stays where it is.
  void SetItem(std::int32_t index, std::string item);
  void Clear();

  // --- selection: -1 is none. Setting it from code runs no handler; out of range is none.
  std::int32_t ItemIndex() const { return itemIndex_; }
  void SetItemIndex(std::int32_t index);

  // --- geometry, in client coordinates
  std::int32_t ItemHeight() const { return itemHeight_; }
  void SetItemHeight(std::int32_t height);
  // The first visible row.
  std::int32_t TopIndex() const { return topIndex_; }
  void SetTopIndex(std::int32_t index);
  // The row under the point. Outside the client area: -1. Inside but below the last row: -1 when
  // existingOnly, Count() otherwise (the place a new row would take).
  std::int32_t ItemAtPos(Point position, bool existingOnly) const;
  // The rectangle of a row: full client width, ItemHeight tall, (index - TopIndex) rows down.
  // Count() gives the place after the last row; any other index outside 0..Count()-1 gives an
  // all-zero rectangle.
  Rect ItemRect(std::int32_t index) const;

  std::int32_t ClientInset() const override { return 2; }
  // Below the selected row's left end, as a list opens a menu asked for from the keyboard, held
  // inside the client area when the row is scrolled out of it; the top-left corner with none.
  Point KeyboardMenuPoint() const override;

  // --- reports from the peer
  // The user's click ended on row index (or -1): the selection becomes it and OnClick runs. The
  // native list reports this on every click on a row, also when the row was already selected.
  void UserSelected(std::int32_t index);
  void UserScrolled(std::int32_t topIndex) { topIndex_ = topIndex; }

 protected:
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

 private:
  void CheckIndex(std::int32_t index, std::int32_t limit) const;
  std::vector<std::string> items_;
  std::int32_t itemIndex_ = -1;
  std::int32_t itemHeight_ = 13;
  std::int32_t topIndex_ = 0;
};

}  // namespace ostrel::toolkit
