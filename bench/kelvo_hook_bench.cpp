// The decision of one hook callback, the part of the callback that is the library's own (the rest
// is the shared block's two loads and PostMessageA): a move while the trigger is held, the
// press-and-release pair of a click with its replay request, a move with no button held, a
// Shift report; and the hook thread's check of its hooks, once a second.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "kelvo/exclusion.h"
#include "kelvo/hook_health.h"
#include "kelvo/hook_policy.h"
#include "platform/winapi_numbers.h"

namespace ostrel::kelvo {
namespace {

using winapi::VkLShift;
using winapi::WmKeyDown;
using winapi::WmMButtonDown;
using winapi::WmMButtonUp;
using winapi::WmMouseMove;

constexpr BlockView kMiddle{true, 2};

void MoveWhileTheTriggerIsHeld(benchmark::State& state) {
  MousePolicy policy;
  policy.Decide({WmMButtonDown, 500, 300, false}, kMiddle);
  std::int32_t x = 500;
  for (auto _ : state) {
    x = x == 700 ? 500 : x + 1;
    benchmark::DoNotOptimize(policy.Decide({WmMouseMove, x, 300, false}, kMiddle));
  }
}
BENCHMARK(MoveWhileTheTriggerIsHeld);

void MoveWithNothingHeld(benchmark::State& state) {
  MousePolicy policy;
  std::int32_t x = 0;
  for (auto _ : state) {
    x = (x + 1) & 1023;
    benchmark::DoNotOptimize(policy.Decide({WmMouseMove, x, 300, false}, kMiddle));
  }
}
BENCHMARK(MoveWithNothingHeld);

// Two callbacks per iteration.
void ClickPressAndRelease(benchmark::State& state) {
  MousePolicy policy;
  for (auto _ : state) {
    benchmark::DoNotOptimize(policy.Decide({WmMButtonDown, 500, 300, false}, kMiddle));
    benchmark::DoNotOptimize(policy.Decide({WmMButtonUp, 503, 301, false}, kMiddle));
  }
}
BENCHMARK(ClickPressAndRelease);

void ShiftPress(benchmark::State& state) {
  KeyPolicy policy;
  for (auto _ : state)
    benchmark::DoNotOptimize(policy.Decide({WmKeyDown, VkLShift, 0x2A, false, false}, kMiddle));
}
BENCHMARK(ShiftPress);

// The once-a-second check of the hooks with both healthy: the system took input and a hook saw it.
void HealthyHookCheck(benchmark::State& state) {
  HookHealth health;
  std::uint32_t now = 0;
  for (auto _ : state) {
    now += 1000;
    benchmark::DoNotOptimize(health.Check({now, true, true, now - 300, now - 300, false, true}));
  }
}
BENCHMARK(HealthyHookCheck);

// The decision at a press of the trigger over a process seen before, with a full cache of
// processes and a list of ten programs: the look-up the hook thread makes before it asks the
// system anything (the system's own calls for the window under the press are not counted).
void ExclusionOfAKnownProcess(benchmark::State& state) {
  ProcessDecisions decisions;
  const auto release = [](ProcessDecisions::Token) {};
  for (std::uint32_t id = 1; id <= ProcessDecisions::Capacity; ++id) decisions.Remember(id * 4, id, id % 3 == 0, release);
  for (auto _ : state)
    benchmark::DoNotOptimize(decisions.Find(ProcessDecisions::Capacity * 4, [](ProcessDecisions::Token) { return true; }, release));
}
BENCHMARK(ExclusionOfAKnownProcess);

// The first press over a process: its image name against a list of ten programs.
void ExclusionOfANewProcess(benchmark::State& state) {
  std::vector<std::string> list;
  for (int i = 0; i < 10; ++i) list.push_back("program" + std::to_string(i) + ".exe");
  const std::optional<std::string> name = std::string("PROGRAM9.EXE");
  for (auto _ : state) benchmark::DoNotOptimize(LeftAlone(name, list));
}
BENCHMARK(ExclusionOfANewProcess);

}  // namespace
}  // namespace ostrel::kelvo
