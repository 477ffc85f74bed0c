#include "model/catalogue_lines.h"

#include <cstdint>

#include "model/profile_document.h"
#include "model/store_keys.h"

namespace ostrel::model {
namespace {

// A count written back one up or down wraps as the 32-bit value does.
std::int32_t Moved(std::int32_t count, std::int32_t by) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(count) + static_cast<std::uint32_t>(by));
}

// Whether a key from 1 to `count` holds the line. Only the keys that exist are read: every other
// one reads as the empty text, so a count of millions costs no more than the lines stored.
bool Stored(GestureStore& store, std::int32_t count, std::string_view text) {
  if (count <= 0) return false;
  const std::vector<std::int32_t> keys = store.NumberedKeys(MessagesSection, count);
  if (text.empty() && keys.size() < static_cast<std::size_t>(count)) return true;
  for (const std::int32_t key : keys) {
    if (SameCatalogueLine(store.ReadString(MessagesSection, CatalogueKey(key), ""), text)) return true;
  }
  return false;
}

}  // namespace

bool SameCatalogueLine(std::string_view first, std::string_view second) {
  return FoldCase(first) == FoldCase(second);
}

bool AddCatalogueLine(GestureStore& store, ListRows& catalogue, const std::string& text) {
  const std::int32_t count = store.ReadInteger(MessagesSection, CatalogueCountKey, 0);
  if (Stored(store, count, text)) return false;
  const std::int32_t added = Moved(count, 1);
  store.WriteInteger(MessagesSection, CatalogueCountKey, added);
  store.WriteString(MessagesSection, CatalogueKey(added), text);
  store.Close();
  catalogue.Add(text);
  return true;
}

void DeleteCatalogueLine(GestureStore& store, ListRows& catalogue) {
  const std::int32_t selected = catalogue.ItemIndex();
  if (selected < 0) return;
  const std::int32_t items = catalogue.Count();
  for (std::int32_t key = selected + 1; key < items; ++key) {
    store.WriteString(MessagesSection, CatalogueKey(key), store.ReadString(MessagesSection, CatalogueKey(key + 1), ""));
  }
  store.DeleteKey(MessagesSection, CatalogueKey(items));
  store.WriteInteger(MessagesSection, CatalogueCountKey, Moved(store.ReadInteger(MessagesSection, CatalogueCountKey, 0), -1));
  store.Close();
  catalogue.Delete(selected);
}

}  // namespace ostrel::model
