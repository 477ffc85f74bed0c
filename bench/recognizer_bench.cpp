// The recognizer's poll at a full table: 101 gestures of 101 steps, every gesture partly matched
// and each step taking all three tests of every gesture (its next step, its last matched step,
// its first step); and the same poll over 10 such gestures, the size of a common table. A poll
// must not allocate: a counting operator new watches the timed loop.
// A second benchmark runs the real loop for ten seconds with real sleeps and reports the CPU time
// it costs, which shows that the loop sleeps rather than spins.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <thread>

#include "model/gesture_table.h"
#include "model/program_flags.h"
#include "platform/sim/sim_desktop.h"
#include "recognition/command_launcher.h"
#include "recognition/program_affinity.h"
#include "recognition/recognizer.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/list_box.h"

namespace {

std::uint64_t allocations = 0;

}  // namespace

// The program's only allocation functions; GCC still takes free() after them for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace ostrel;

// A cursor that moves `stride` pixels to the right at every read: with 30, every poll takes a
// step at 0 degrees.
class MarchingCursor final : public platform::CursorAndScreen {
 public:
  explicit MarchingCursor(std::int32_t stride) : stride_(stride) {}
  platform::Point GetCursorPos() override {
    x_ = x_ >= 1'000'000 ? 0 : x_ + stride_;
    return {x_, 300};
  }
  void SetCursorPos(platform::Point) override {}
  std::int32_t ScreenWidth() override { return 1024; }
  std::int32_t ScreenHeight() override { return 768; }

 private:
  std::int32_t stride_;
  std::int32_t x_ = 0;
};

class VirtualClock final : public platform::Clock {
 public:
  std::uint32_t GetTickCount() override { return 0; }
  void Sleep(std::uint32_t) override {}
  bool WaitForMessage(std::uint32_t) override { return false; }
};

class RealClock final : public platform::Clock {
 public:
  std::uint32_t GetTickCount() override {
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
  }
  void Sleep(std::uint32_t milliseconds) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
  // No message ever comes to this loop: the wait is its whole timeout.
  bool WaitForMessage(std::uint32_t milliseconds) override {
    Sleep(milliseconds);
    return false;
  }
};

// Each of the first `gestures` rows: a first step to the right, then 100 steps to the left, a
// command.
void FillTable(model::GestureTable& table, std::int32_t gestures) {
  for (std::int32_t row = 0; row < gestures; ++row) {
    auto& directions = table.Rows[static_cast<std::size_t>(row)].Directions;
    directions.fill(180);
    directions[0] = 0;
    table.Rows[static_cast<std::size_t>(row)].Length = model::MaxSteps;
    table.Rows[static_cast<std::size_t>(row)].Command = "C:\\Tools\\tool.exe";
  }
  table.GestureCount = gestures;
}

struct Rig {
  Rig(platform::Clock& clock, std::int32_t stride, std::int32_t gestures = model::MaxGestures)
      : cursor(stride), services{cursor, clock, desktop, desktop, desktop,
                                                  desktop, desktop, desktop, desktop} {
    FillTable(*table, gestures);
    button1.OnClick = [this] { recognizer.Button1Click(); };
  }

  platform::sim::SimDesktop desktop;
  MarchingCursor cursor;
  platform::Platform services;
  std::unique_ptr<model::GestureTable> table = std::make_unique<model::GestureTable>();
  std::function<void()> pump = [] {};
  ProgramContext context{services, *table, {}, [this] { pump(); }};
  toolkit::Form window;
  toolkit::Button button1{window};
  toolkit::ListBox list1{window};
  toolkit::ListBox list2{window};
  recognition::CommandLauncher launcher{context, window};
  recognition::Recognizer recognizer{context, {window, button1, list1, list2}, launcher,
                                     {.changeTrayIcon = [](platform::IconHandle) {},
                                      .drawGesture = [] {}}};
};

void BM_PollWithAStep(benchmark::State& state) {
  VirtualClock clock;
  const auto gestures = static_cast<std::int32_t>(state.range(0));
  Rig rig(clock, 30, gestures);
  rig.context.flags.Idle = false;
  rig.recognizer.AnchorPoint = {0, 300};  // the cursor's first read is 30 pixels to its right
  auto& counters = rig.recognizer.Progress().ProgressCounter;

  // Counter 2 everywhere: the rightward step matches neither step 2 nor step 1 (both left) and
  // starts every gesture again at 1 through its first step: three tests per gesture.
  counters.fill(2);
  rig.recognizer.Poll();
  for (std::int32_t gesture = 0; gesture < gestures; ++gesture) {
    if (counters[static_cast<std::size_t>(gesture)] != 1) {
      state.SkipWithError("the step did not take the three tests of every gesture");
      return;
    }
  }

  const std::uint64_t allocationsBefore = allocations;
  for (auto _ : state) {
    counters.fill(2);
    benchmark::DoNotOptimize(rig.recognizer.Poll());
  }
  const std::uint64_t allocated = allocations - allocationsBefore;
  state.counters["allocations"] = static_cast<double>(allocated);
  if (allocated != 0) state.SkipWithError("a poll allocated");
}
BENCHMARK(BM_PollWithAStep)->ArgName("gestures")->Arg(model::MaxGestures)->Arg(10);

// The common poll: the cursor stays within the StepDistance circle, so only the choice runs.
void BM_PollWithoutAStep(benchmark::State& state) {
  VirtualClock clock;
  Rig rig(clock, 0);
  rig.context.flags.Idle = false;
  rig.recognizer.AnchorPoint = rig.cursor.GetCursorPos();
  rig.recognizer.Progress().ProgressCounter.fill(50);
  for (auto _ : state) benchmark::DoNotOptimize(rig.recognizer.Poll());
}
BENCHMARK(BM_PollWithoutAStep);

// The start of a run at a full table where every other gesture names a program: which gestures
// take part, decided once from the program under the start point (the name's own read is the
// system's and not counted here).
void BM_RunStartWithProgramGestures(benchmark::State& state) {
  auto table = std::make_unique<model::GestureTable>();
  FillTable(*table, model::MaxGestures);
  for (std::size_t row = 0; row < table->Rows.size(); row += 2)
    table->Rows[row].Program = row % 4 == 0 ? "firefox.exe" : "NOTEPAD.EXE";
  const std::optional<std::string> program = std::string("notepad.exe");
  for (auto _ : state)
    benchmark::DoNotOptimize(recognition::RunAffinitiesFor(*table, [&] { return program; }));
}
BENCHMARK(BM_RunStartWithProgramGestures);

// Button1Click with real 10 ms sleeps until a click stops it after ten seconds. The CPU column
// is what the run cost the process; the wall time is the ten seconds.
void BM_TenSecondRun(benchmark::State& state) {
  RealClock clock;
  Rig rig(clock, 30);
  std::int64_t polls = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    rig.pump = [&] {
      ++polls;
      if (!rig.context.flags.Idle && std::chrono::steady_clock::now() - start >= std::chrono::seconds(10)) {
        rig.button1.Click();
      }
    };
    rig.button1.Click();
  }
  state.counters["polls"] = static_cast<double>(polls);
}
BENCHMARK(BM_TenSecondRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
