/*
 * Starts every slot as EveryProgram, then turns the slots whose row names a program into
 * ThisProgram or None by comparing that name with the window's program. The result is indexed by
 * table slot, the same index ProgressCounters::Choose uses.
 */
#include "recognition/program_affinity.h"

#include <algorithm>

#include "model/program_name.h"

namespace ostrel::recognition {

RunAffinities EveryProgramAffinities() {
  RunAffinities affinities;
  affinities.fill(Affinity::EveryProgram);
  return affinities;
}

RunAffinities RunAffinitiesFor(const model::GestureTable& table,
                               const std::function<std::optional<std::string>()>& programUnderStart) {
  RunAffinities affinities = EveryProgramAffinities();
  // Every slot, not only the rows in use: a gesture recorded while the run goes on has no program.
  const bool anyProgram = std::any_of(table.Rows.begin(), table.Rows.end(),
                                      [](const model::GestureRow& row) { return !row.Program.empty(); });
  if (!anyProgram) return affinities;
  const std::optional<std::string> program = programUnderStart();
  for (std::size_t slot = 0; slot < table.Rows.size(); ++slot) {
    const std::string& named = table.Rows[slot].Program;
    if (named.empty()) continue;
    // An empty optional ends the test before *program is read, so a named row gets None when the
    // program is unknown.
    affinities[slot] = program && model::SameProgram(named, *program) ? Affinity::ThisProgram : Affinity::None;
  }
  return affinities;
}

}  // namespace ostrel::recognition
