/*
 * Both lookups choose a fixed caption by language index; any other number, negative ones included,
 * gives nullopt, so the caller must test the result.
 */
#include "recording/recorder_texts.h"

namespace ostrel::recording {

std::optional<std::string_view> RecordIdleLabel(std::int32_t languageIndex) {
  if (languageIndex == 0) return "Record";
  if (languageIndex == 1) return "Запись";
  return std::nullopt;
}

std::optional<std::string_view> RecordRunningLabel(std::int32_t languageIndex) {
  if (languageIndex == 0) return "Recording...";
  if (languageIndex == 1) return "Записывается";
  return std::nullopt;
}

}  // namespace ostrel::recording
