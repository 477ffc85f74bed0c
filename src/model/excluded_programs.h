#pragma once
// The programs the trigger leaves alone, section "Exclude" of Gesture.ini in the catalogue's shape:
// "NumOfPrograms" and the keys 1 to that number, each a program's file name as the task manager
// shows it ("EXCEL.EXE"). A file without the section leaves no program alone.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/gesture_store.h"

namespace ostrel::model {

inline constexpr std::string_view ExcludeSection = "Exclude";
inline constexpr std::string_view ExcludedCountKey = "NumOfPrograms";

// The names under the keys 1 to NumOfPrograms that exist and are not empty, in key order.
std::vector<std::string> ReadExcludedPrograms(GestureStore& store);

// Writes the section as the list is: NumOfPrograms, the keys 1 to n, no other numbered key left.
// Put in the file by the store's Close, as one replace.
void WriteExcludedPrograms(GestureStore& store, const std::vector<std::string>& programs);

// Hold: how long in milliseconds a press of the trigger held still becomes an ordinary press; 0,
// missing or no whole number: never. Values the settings offer lie from MinHold to MaxHold.
inline constexpr std::string_view HoldKey = "Hold";
inline constexpr std::int32_t MinHold = 300;
inline constexpr std::int32_t MaxHold = 2000;
std::int32_t ReadHold(GestureStore& store);

}  // namespace ostrel::model
