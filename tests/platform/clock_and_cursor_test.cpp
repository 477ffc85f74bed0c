// The simulated desktop's virtual clock and its scripted cursor.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/sim/sim_desktop.h"
#include "platform/winapi_numbers.h"

namespace ostrel::platform::sim {
namespace {

// Drives SimDesktop's virtual time and checks what the clock and the cursor report at chosen
// moments. Events and waypoints are queued first, then Sleep or WaitForMessage moves the clock,
// and the reads that follow show the state for that time. Pumping messages, moving the cursor and
// launching a command cost no virtual time. Waypoints and SetCursorPos compete by time, so a
// scenario has to go through its steps in ascending order.
TEST(SimClock, OnlySleepMovesTime) {
  SimDesktop desktop;
  desktop.At(0, [&] { desktop.SetCursorPos({1, 1}); });
  desktop.ProcessMessages();
  desktop.GetCursorPos();
  desktop.ShellExecute(0, nullptr, "a.exe", nullptr, "", winapi::SwShowNormal);
  EXPECT_EQ(desktop.GetTickCount(), 0u);

  desktop.Sleep(10);
  desktop.Sleep(15);
  EXPECT_EQ(desktop.GetTickCount(), 25u);
  EXPECT_EQ(desktop.Now(), 25u);
}

// The wait for a message: every scripted event stands for one, and the wait runs none of them.
struct WaitCase {
  const char* name;
  std::optional<Milliseconds> eventAt;
  // Time slept before the wait starts, so that an event can be overdue by then: with eventAt 3 and
  // sleptBefore 5 the wait returns at once and the clock stays at 5.
  Milliseconds sleptBefore;
  bool messageCame;
  Milliseconds endsAt;
};

const WaitCase kWaits[] = {
    {"NothingQueuedWaitsTheWholeTimeout", {}, 0, false, 10},
    {"AnEventAfterTheTimeoutWaitsTheWholeTimeout", 11, 0, false, 10},
    {"AnEventWithinTheTimeoutEndsTheWaitAtItsTime", 4, 0, true, 4},
    {"AnEventAtTheEndOfTheTimeoutCounts", 10, 0, true, 10},
    {"AnEventAlreadyDueEndsTheWaitAtOnce", 3, 5, true, 5},
};

class SimWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(SimWait, EndsAtTheNextEventOrAtTheTimeout) {
  const WaitCase& wait = GetParam();
  SimDesktop desktop;
  bool ran = false;
  if (wait.eventAt) desktop.At(*wait.eventAt, [&] { ran = true; });
  // Sleep runs no event, so one whose time passes here is still queued when the wait begins.
  desktop.Sleep(static_cast<std::uint32_t>(wait.sleptBefore));
  EXPECT_EQ(desktop.WaitForMessage(10), wait.messageCame);
  EXPECT_EQ(desktop.Now(), wait.endsAt);
  EXPECT_FALSE(ran) << "a wait handles no message";
}

INSTANTIATE_TEST_SUITE_P(Waits, SimWait, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SimClock, TickCountWrapsAtThirtyTwoBitsWhileDifferencesStayRight) {
  // Starts 16 ms below 2^32, so a sleep of 32 ms carries Now() to 0x100000010 while GetTickCount()
  // keeps the low 32 bits, 0x10. Unsigned subtraction still gives the elapsed time: 0x10 -
  // 0xFFFFFFF0 is 0x20 modulo 2^32.
  SimDesktop desktop(0xFFFFFFF0u);
  const std::uint32_t start = desktop.GetTickCount();
  desktop.Sleep(0x20);
  EXPECT_EQ(desktop.Now(), 0x1'0000'0010u);
  EXPECT_EQ(desktop.GetTickCount(), 0x10u);
  EXPECT_EQ(desktop.GetTickCount() - start, 0x20u);
}

// One scenario in time order: a step sleeps until `time`, optionally sets the cursor, then reads.
struct CursorStep {
  Milliseconds time;
  std::optional<Point> set;
  Point expected;
  const char* why;
};

TEST(SimCursor, FollowsWaypointsAndSetsByTheDocumentedRule) {
  SimDesktop desktop;
  desktop.Cursor().At(100, {10, 10}).At(200, {20, 20}).At(200, {25, 25}).At(300, {30, 30});
  const CursorStep steps[] = {
      {0, std::nullopt, {0, 0}, "before any waypoint"},
      {99, std::nullopt, {0, 0}, "the first waypoint is not due yet"},
      {100, std::nullopt, {10, 10}, "a waypoint holds from its time on"},
      {150, Point{5, 5}, {5, 5}, "a set after the waypoint wins"},
      {199, std::nullopt, {5, 5}, "the set holds until the next waypoint"},
      {200, std::nullopt, {25, 25}, "the next waypoint; of two at one time, the one added last"},
      {300, Point{7, 7}, {7, 7}, "a set at the very time of a waypoint wins"},
      {1000, std::nullopt, {7, 7}, "no waypoint after the set"},
  };
  for (const CursorStep& step : steps) {
    // Turns the absolute step time into a relative sleep. Times in the table must not decrease: a
    // negative difference would become a huge unsigned sleep.
    desktop.Sleep(static_cast<std::uint32_t>(step.time - desktop.Now()));
    if (step.set) desktop.SetCursorPos(*step.set);
    EXPECT_EQ(desktop.GetCursorPos(), step.expected) << "at " << step.time << ": " << step.why;
  }
}

TEST(SimCursor, SetIsClampedToTheScreenButRecordedAsAsked) {
  SimDesktop desktop;
  desktop.facts.screenWidth = 800;
  desktop.facts.screenHeight = 600;
  // On an 800 by 600 screen the last position is (799, 599), so -5 becomes 0 and 900 becomes 599.
  desktop.SetCursorPos({-5, 900});
  EXPECT_EQ(desktop.GetCursorPos(), (Point{0, 599}));
  desktop.SetCursorPos({2000, 10});
  EXPECT_EQ(desktop.GetCursorPos(), (Point{799, 10}));
  ASSERT_EQ(desktop.CallsNamed("SetCursorPos").size(), 2u);
  EXPECT_EQ(desktop.CallsNamed("SetCursorPos")[0].args, (Args{-5, 900}));
}

TEST(SimCursor, LineToLaysStepsOfTheGivenLengthAndInterval) {
  SimDesktop desktop;
  // The first line covers 20 px in steps of 5, 10 ms apart, from time 50 on. The second starts
  // where and when the first ended and covers 7 px as a step of 5 and a remainder of 2, 1 ms
  // apart.
  desktop.Cursor().At(50, {100, 100}).LineTo({120, 100}, 5, 10).LineTo({120, 107}, 5, 1);
  EXPECT_EQ(desktop.Cursor().LastTime(), 92u);  // four steps to 90, then two to 92

  const std::pair<Milliseconds, Point> expected[] = {
      {50, {100, 100}}, {59, {100, 100}}, {60, {105, 100}}, {70, {110, 100}},
      {80, {115, 100}}, {90, {120, 100}}, {91, {120, 105}}, {92, {120, 107}},
  };
  for (const auto& [time, position] : expected) {
    desktop.Sleep(static_cast<std::uint32_t>(time - desktop.Now()));
    EXPECT_EQ(desktop.GetCursorPos(), position) << "at " << time;
  }
}

TEST(SimCursor, LineToEndsExactlyOnAnOddDiagonalAndNeedsAStart) {
  CursorPath path;
  EXPECT_THROW(path.LineTo({10, 10}, 5, 10), std::logic_error);
  path.At(0, {0, 0}).LineTo({7, 3}, 5, 10);  // 7.6 px long: two steps
  // 5 px along the line is about (4.6, 1.97), which rounds to (5, 2). The shorter second step
  // lands on the target itself, so no rounding error is left at the end.
  EXPECT_EQ(path.Position(10), (Point{5, 2}));
  EXPECT_EQ(path.Position(20), (Point{7, 3}));
  EXPECT_EQ(path.LastTime(), 20u);
}

}  // namespace
}  // namespace ostrel::platform::sim
