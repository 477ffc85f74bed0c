#pragma once
// Which gestures take part in a run, decided once at its start from the program of the window
// under the start point: a gesture for every program always does, one named for that program does
// and wins over one for every program of the same length, one named for another program does not.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/gesture_table.h"

namespace ostrel::recognition {

// Ordered: of two complete gestures of the same length the one with the higher affinity wins.
enum class Affinity : std::uint8_t { None, EveryProgram, ThisProgram };

using RunAffinities = std::array<Affinity, model::MaxGestures>;

// Every slot takes part for every program: the run of a table where no gesture names a program.
RunAffinities EveryProgramAffinities();

// The affinities of every slot of the table for a run over `programUnderStart`'s window. The
// program is asked for only when some row names one, at most once; nothing (no window there, or a
// process whose name cannot be read) leaves only the gestures for every program in the run.
RunAffinities RunAffinitiesFor(const model::GestureTable& table,
                               const std::function<std::optional<std::string>()>& programUnderStart);

}  // namespace ostrel::recognition
