// The decision of one hook callback, the part of the callback that is the library's own (the rest
// is the shared block's two loads and PostMessageA): a move while the trigger is held, the
// press-and-release pair of a click with its replay request, a move with no button held, a
// Shift report; and the hook thread's check of its hooks, once a second.
#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace ostrel::kelvo
