#pragma once
// A combo box: with an edit field (the script catalogue, where the user types or picks a line) or
// a drop-down list the user can only pick from (the language).
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace ostrel::toolkit {

enum class ComboStyle {
  DropDown,      // edit field and list
  DropDownList,  // pick only
};

class ComboBox : public Control {
 public:
  using Control::Control;

  ComboStyle Style() const { return style_; }
  // Set before the peer exists (the native style is fixed at creation).
  void SetStyle(ComboStyle style) { style_ = style; }

  // --- items: 8-bit user data
  const std::vector<std::string>& Items() const { return items_; }
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  const std::string& Item(std::int32_t index) const;  // Error when out of range
  std::int32_t Add(std::string item);
  // Appends the items in order; the native box takes them in one pass, drawn once at the end.
  void AddAll(const std::vector<std::string>& items);
  // Deleting the selected item leaves no selection; the edit field's text is not touched
  // (DropDown), while a drop-down list's text follows its selection.
  void Delete(std::int32_t index);
  void Clear();

  // --- selection, -1 none; from code it runs no handler. Selecting an item sets Text to it.
  std::int32_t ItemIndex() const { return itemIndex_; }
  void SetItemIndex(std::int32_t index);

  // --- text, 8-bit: the edit field (DropDown), or the selected item ("" with none) for a
  // drop-down list. Setting it from code runs no handler. On a drop-down list it selects the
  // first item with exactly that text, or none.
  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  // The most characters the user can type or paste into the edit field (DropDown); 0 for the
  // system's own limit. A text set from code is not cut, as with the native box.
  std::int32_t MaxLength() const { return maxLength_; }
  void SetMaxLength(std::int32_t length);

  std::function<void()> OnChange;

  // --- reports from the peer: after each, ItemIndex and Text are what the native box shows
  // The user picked an item from the list: ItemIndex and Text follow, then OnChange.
  void UserPicked(std::int32_t index);
  // The user edited the field (DropDown only): Text and ItemIndex follow, then OnChange.
  // itemIndex is the box's selection after the edit: typing into the field drops the selection
  // of the closed list (an open list may select the item that the text begins).
  void UserTextChanged(std::string text, std::int32_t itemIndex = -1);
  // The drop-down list closed, with a pick, cancelled or just closed up. The box may have moved
  // its selection on the way without a pick (the pointer passing over the rows): when its
  // selection or its field text (DropDown) is not the toolkit's, they follow and OnChange runs.
  void UserListClosed(std::int32_t itemIndex, std::string fieldText);

 protected:
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

 private:
  // index when it names an item, else -1.
  std::int32_t ValidIndex(std::int32_t index) const;
  ComboStyle style_ = ComboStyle::DropDown;
  std::vector<std::string> items_;
  std::int32_t itemIndex_ = -1;
  std::string text_;
  std::int32_t maxLength_ = 0;
};

}  // namespace ostrel::toolkit
