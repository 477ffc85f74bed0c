/*
 * Spells store keys from numbers: angle keys count from 1 and the other row keys from 0, so row 2
 * has "3", "a2" and "p2".
 */
#include "model/store_keys.h"

namespace ostrel::model {

// Widened first, so that adding 1 cannot overflow.
std::string AngleKey(std::int32_t row) { return std::to_string(std::int64_t{row} + 1); }

std::string CommandKey(std::int32_t row) {
  std::string key = std::to_string(row);
  key.insert(key.begin(), 'a');
  return key;
}

std::string BindingKey(std::int32_t row) {
  std::string key = CommandKey(row);
  key.front() = 'A';
  return key;
}

std::string ProgramKey(std::int32_t row) {
  std::string key = std::to_string(row);
  key.insert(key.begin(), 'p');
  return key;
}

std::string CatalogueKey(std::int32_t line) { return std::to_string(line); }

}  // namespace ostrel::model
