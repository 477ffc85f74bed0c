#include "model/catalogue_lines.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "model/profile_document.h"
#include "model/store_keys.h"

namespace ostrel::model {
namespace {

// Whether a key from 1 to `count` holds the line, compared whole (not as a read cuts it). Only
// the keys that exist are looked at: every other one reads as the empty text, so a count of
// millions costs no more than the lines stored.
bool Stored(const std::vector<std::string>& stored, std::int32_t count, std::string_view text) {
  if (count <= 0) return false;
  if (text.empty() && stored.size() < static_cast<std::size_t>(count)) return true;
  for (const std::string& spelled : stored) {
    if (SameCatalogueLine(GestureStore::ValueAsRead(spelled, true), text)) return true;
  }
  return false;
}

// The section as the items show it: the count, then item i under the key i + 1. An item keeps the
// file's spelling of the line it was loaded from (quotes, blanks, a tail past what a read gives),
// so a start reads back the very items; the load took the stored lines in key order, one item each.
std::vector<std::pair<std::string, std::string>> SectionOf(const std::vector<std::string>& items,
                                                           const std::vector<std::string>& stored) {
  std::vector<std::pair<std::string, std::string>> keys;
  keys.reserve(items.size() + 1);
  keys.emplace_back(CatalogueCountKey, std::to_string(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool loaded = i < stored.size() && GestureStore::ValueAsRead(stored[i]) == items[i];
    keys.emplace_back(CatalogueKey(static_cast<std::int32_t>(i + 1)), loaded ? stored[i] : items[i]);
  }
  return keys;
}

std::vector<std::string> ItemsOf(const ListRows& catalogue) {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(catalogue.Count()));
  for (std::int32_t i = 0; i < catalogue.Count(); ++i) items.push_back(catalogue.Item(i));
  return items;
}

}  // namespace

bool SameCatalogueLine(std::string_view first, std::string_view second) {
  return FoldCase(first) == FoldCase(second);
}

bool AddCatalogueLine(GestureStore& store, ListRows& catalogue, const std::string& text) {
  store.HoldFile();
  const std::int32_t count = store.ReadInteger(MessagesSection, CatalogueCountKey, 0);
  const std::vector<std::string> stored = store.NumberedValues(MessagesSection, count);
  if (Stored(stored, count, text)) return false;
  std::vector<std::string> items = ItemsOf(catalogue);
  items.push_back(text);
  store.ReplaceSectionKeys(MessagesSection, SectionOf(items, stored));
  store.Close();
  catalogue.Add(text);
  return true;
}

void DeleteCatalogueLine(GestureStore& store, ListRows& catalogue) {
  const std::int32_t selected = catalogue.ItemIndex();
  if (selected < 0) return;
  store.HoldFile();
  const std::int32_t count = store.ReadInteger(MessagesSection, CatalogueCountKey, 0);
  std::vector<std::string> stored = store.NumberedValues(MessagesSection, count);
  std::vector<std::string> items = ItemsOf(catalogue);
  items.erase(items.begin() + selected);
  if (static_cast<std::size_t>(selected) < stored.size()) stored.erase(stored.begin() + selected);
  store.ReplaceSectionKeys(MessagesSection, SectionOf(items, stored));
  store.Close();
  catalogue.Delete(selected);
}

}  // namespace ostrel::model
