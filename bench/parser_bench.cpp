// The whole parse that ParseScript does before it runs anything: a script command of 20
// statements (every kind, chords, named keys with repeats, quoted targets), then a short one as
// most gestures bind, and a broken one whose fault is in its last statement.
#include <benchmark/benchmark.h>

#include <string>

#include "parser/command_parser.h"
#include "parser/fixed_keyboard.h"

namespace ostrel::parser {
namespace {

const std::string kTwentyStatements =
    "*Morning,,run \"C:\\Program Files\\Mail\\mail.exe\" -inbox; wait 1500; window maximize; keys ^n; wait 300;"
    "keys Good morning,~~{TAB 2}; keys ^+{END}; keys %{F4}; window minimize; run notepad.exe C:\\notes\\today.txt;"
    "wait 500; keys Best regards~; keys {VOLUME_UP 5}; keys {MEDIA_PLAY_PAUSE}; window topmost; keys ^(ac);"
    "message \"Done; all set\"; window notopmost; keys {BROWSER_BACK}{F5}; keys #e";

void ParseTwentyStatements(benchmark::State& state) {
  const FixedKeyboard keyboard;
  const auto parsed = ParseCommand(kTwentyStatements, keyboard);
  if (!std::holds_alternative<Script>(parsed) || std::get<Script>(parsed).actions.size() != 20)
    state.SkipWithError("the script does not parse into 20 actions");
  for (auto _ : state) benchmark::DoNotOptimize(ParseCommand(kTwentyStatements, keyboard));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTwentyStatements.size()));
}
BENCHMARK(ParseTwentyStatements);

void ParseOneChord(benchmark::State& state) {
  const FixedKeyboard keyboard;
  for (auto _ : state) benchmark::DoNotOptimize(ParseCommand("*Close tab,,keys ^w", keyboard));
}
BENCHMARK(ParseOneChord);

void ParseTwentyStatementsBrokenAtTheEnd(benchmark::State& state) {
  const FixedKeyboard keyboard;
  const std::string broken = kTwentyStatements + "; keys {FOO}";
  for (auto _ : state) benchmark::DoNotOptimize(ParseCommand(broken, keyboard));
}
BENCHMARK(ParseTwentyStatementsBrokenAtTheEnd);

}  // namespace
}  // namespace ostrel::parser
