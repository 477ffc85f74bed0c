// The order in which the simulated desktop's pump delivers scripted events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"

namespace ostrel::platform::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks in which order, and at which virtual time, ProcessMessages runs the callbacks queued with
// At and After. Most callbacks append to a shared trace, which is compared with the expected
// order. Sleep makes events due; the pump then runs them earliest time first, in queue order among
// equals, and takes in those that come due while it runs. An event has left the queue before its
// callback starts, and nested pumps and exits rely on that.
class ScriptedEventsTest : public ::testing::Test {
 protected:
  // Copies the label, because the callback runs after Note has returned. Capturing this works
  // because the desktop holding the callback is a member of the same fixture.
  std::function<void()> Note(std::string what) {
    return [this, what] { trace.push_back(what); };
  }
  SimDesktop desktop;
  std::vector<std::string> trace;
};

TEST_F(ScriptedEventsTest, DueEventsRunByTimeThenByQueueOrderAndLaterOnesWait) {
  desktop.At(20, Note("b"), "b");
  desktop.At(10, Note("a"), "a");
  desktop.At(20, Note("c"), "c");
  desktop.At(30, Note("d"), "d");
  desktop.Sleep(5);
  desktop.ProcessMessages();
  EXPECT_THAT(trace, IsEmpty());

  desktop.Sleep(20);
  desktop.ProcessMessages();
  EXPECT_THAT(trace, ElementsAre("a", "b", "c"));
  EXPECT_THAT(desktop.PendingEvents(), ElementsAre("30 d"));

  desktop.Sleep(5);
  desktop.ProcessMessages();
  EXPECT_THAT(trace, ElementsAre("a", "b", "c", "d"));
  // The log shows the clock when an event ran, not when it was due: "a" was due at 10 but ran at
  // 25, after sleeps of 5 and 20.
  EXPECT_THAT(desktop.RanEvents(), ElementsAre("25 a", "25 b", "25 c", "30 d"));
}

TEST_F(ScriptedEventsTest, NestedPumpRunsTheNextEventsButNeverTheRunningOne) {
  desktop.At(0, [&] {
    trace.push_back("press begins");
    desktop.ProcessMessages();
    trace.push_back("press ends");
  });
  desktop.At(0, Note("release"));
  desktop.At(10, Note("late"));
  desktop.ProcessMessages();
  EXPECT_THAT(trace, ElementsAre("press begins", "release", "press ends"));
  // The second pump adds nothing: the nested one has used up "release", and "late" is not due
  // until 10.
  desktop.ProcessMessages();
  EXPECT_EQ(trace.size(), 3u);
}

TEST_F(ScriptedEventsTest, EventQueuedForATimeThatHasComeRunsInTheSamePumpAfterThoseQueuedBefore) {
  desktop.Sleep(5);
  desktop.At(5, [&] {
    trace.push_back("first");
    // A time in the past keeps its place in the order, so 3 goes ahead of "second" at 5, while
    // After(0) means 5 and queues behind it.
    desktop.At(3, Note("posted for the past"));
    desktop.After(0, Note("posted for now"));
    desktop.After(1, Note("posted for later"));
  });
  desktop.At(5, Note("second"));
  desktop.ProcessMessages();
  // The one for the past is earliest in time; the one for now comes after "second", queued earlier.
  EXPECT_THAT(trace, ElementsAre("first", "posted for the past", "second", "posted for now"));

  desktop.Sleep(1);
  desktop.ProcessMessages();
  EXPECT_EQ(trace.back(), "posted for later");
}

TEST_F(ScriptedEventsTest, EventThatSleepsMakesLaterEventsDueInTheSamePump) {
  desktop.At(0, [&] { desktop.Sleep(10); });
  desktop.At(10, Note("ten"));
  desktop.At(11, Note("eleven"));
  desktop.ProcessMessages();
  // "ten" came due through the sleep inside the first event, so the pump has to look at the clock
  // again after an event; "eleven" is still 1 ms away.
  EXPECT_THAT(trace, ElementsAre("ten"));
  EXPECT_EQ(desktop.Now(), 10u);
}

TEST_F(ScriptedEventsTest, SleepAloneRunsNoEvent) {
  desktop.At(0, Note("due"));
  desktop.Sleep(100);
  EXPECT_THAT(trace, IsEmpty());
}

TEST_F(ScriptedEventsTest, ExitInsideAnEventLeavesThePumpAndKeepsTheRest) {
  desktop.At(0, [&] { desktop.ExitProcess(0); });
  desktop.At(0, Note("after exit"));
  EXPECT_THROW(desktop.ProcessMessages(), ProcessExit);
  EXPECT_THAT(trace, IsEmpty());
  // The event that exited is already out of the queue, so the one left is "after exit".
  EXPECT_EQ(desktop.PendingEvents().size(), 1u);
}

}  // namespace
}  // namespace ostrel::platform::sim
