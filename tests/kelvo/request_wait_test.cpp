// How long an export waits for the hook thread, as a table: a thread that answers gets the whole
// deadline, one that left an earlier request unanswered gets no wait at all.
#include "kelvo/request_wait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel::kelvo {
namespace {

struct WaitCase {
  std::string name;
  std::uint32_t number;      // the request now posted
  std::uint32_t carriedOut;  // the last one done when it was posted
  std::uint32_t budget;      // milliseconds to wait
};

const std::vector<WaitCase> kWaits = {
    {"TheFirstRequestWaitsTheDeadline", 1, 0, RequestDeadline},
    {"EveryEarlierDoneWaitsTheDeadline", 7, 6, RequestDeadline},
    {"AnEarlierRequestStillQueuedWaitsNothing", 3, 1, 0},
    {"ThreeQueuedWaitNothing", 9, 5, 0},
    {"ACaughtUpThreadIsWaitedForAgain", 10, 9, RequestDeadline},
    {"AcrossTheNumbersWrap", 0, 0xFFFFFFFFu, RequestDeadline},
    {"AQueuedOneAcrossTheWrap", 1, 0xFFFFFFFFu, 0},
};

class RequestWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RequestWaits, TheBudgetFollowsWhetherTheThreadHasCaughtUp) {
  const WaitCase& c = GetParam();
  EXPECT_EQ(RequestWaitBudget(c.number, c.carriedOut), c.budget);
}

INSTANTIATE_TEST_SUITE_P(Table, RequestWaits, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return info.param.name; });

TEST(RequestWait, ARequestCountsAsCarriedOutOnceItsNumberOrALaterOneIsDone) {
  EXPECT_FALSE(RequestCarriedOut(4, 3));
  EXPECT_TRUE(RequestCarriedOut(4, 4));
  EXPECT_TRUE(RequestCarriedOut(4, 5));
  EXPECT_FALSE(RequestCarriedOut(0, 0xFFFFFFFFu));
  EXPECT_TRUE(RequestCarriedOut(0xFFFFFFFFu, 0));
}

}  // namespace
}  // namespace ostrel::kelvo
