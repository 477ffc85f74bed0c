#pragma once
// The captions the recorder puts on Button2, by LanguageIndex (0 English, 1 Russian).
#include <cstdint>
#include <optional>
#include <string_view>

namespace ostrel::recording {

// The caption while no recording runs; none for a language the program has no texts for.
std::optional<std::string_view> RecordIdleLabel(std::int32_t languageIndex);
// The caption while a recording runs.
std::optional<std::string_view> RecordRunningLabel(std::int32_t languageIndex);

}  // namespace ostrel::recording
