/*
 * Reads and rewrites the numbered list of excluded programs and reads the hold time, all through
 * the store the caller passes in and closes.
 */
#include "model/excluded_programs.h"

#include <limits>

#include "model/store_keys.h"

namespace ostrel::model {

std::vector<std::string> ReadExcludedPrograms(GestureStore& store) {
  std::vector<std::string> programs;
  const std::int32_t count = store.ReadInteger(ExcludeSection, ExcludedCountKey, 0);
  if (count <= 0) return programs;
  // With a count of 3 and keys 1 and 5 in the file, key 1 alone is read.
  for (const std::int32_t key : store.NumberedKeys(ExcludeSection, count)) {
    std::string program = store.ReadString(ExcludeSection, std::to_string(key), "");
    if (!program.empty()) programs.push_back(std::move(program));
  }
  return programs;
}

void WriteExcludedPrograms(GestureStore& store, const std::vector<std::string>& programs) {
  // Numbered keys beyond the old count go too, so a shorter list leaves no stale names behind.
  for (const std::int32_t key : store.NumberedKeys(ExcludeSection, std::numeric_limits<std::int32_t>::max()))
    store.DeleteKey(ExcludeSection, std::to_string(key));
  for (std::size_t line = 0; line < programs.size(); ++line)
    store.WriteString(ExcludeSection, std::to_string(line + 1), programs[line]);
  store.WriteInteger(ExcludeSection, ExcludedCountKey, static_cast<std::int32_t>(programs.size()));
}

std::int32_t ReadHold(GestureStore& store) {
  const std::int32_t hold = store.ReadInteger(MainSection, HoldKey, 0);
  return hold > 0 ? hold : 0;
}

}  // namespace ostrel::model
