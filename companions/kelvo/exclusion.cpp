/*
 * Compares whole names after lowering only the image name, so list entries must already be lower
 * case: "EXCEL.EXE" matches "excel.exe", not "excel".
 */
#include "kelvo/exclusion.h"

#include "kelvo/exclude_block.h"

namespace ostrel::kelvo {

bool LeftAlone(const std::optional<std::string>& imageName, const std::vector<std::string>& lowerNames) {
  if (!imageName || imageName->empty()) return false;
  const std::string lower = exclude_detail::Lower(*imageName);
  for (const std::string& name : lowerNames)
    if (name == lower) return true;
  return false;
}

}  // namespace ostrel::kelvo
