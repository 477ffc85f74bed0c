// Button1 in the live window starts and stops a recognizer run: its caption shows the run, and a
// run that ends by a click launches nothing, although a stored gesture is bound to a command.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "e2e/harness/marker_command.h"
#include "e2e/harness/polling.h"
#include "e2e/harness/probe.h"
#include "e2e/harness/wine_test.h"

namespace ostrel::e2e {
namespace {

using namespace std::chrono_literals;

class RecognizerTest : public WineTest {
 protected:
  std::string Button1Caption() { return CaptionOf(probe(), "Button1"); }
};

TEST_F(RecognizerTest, Button1StartsAndStopsARunAndAStopByClickLaunchesNothing) {
  // One rightward step bound to a command file that leaves a marker when it runs.
  const MarkerCommand mark(outputFolder() / "program" / "mark.cmd", outputFolder() / "launched.txt");
  ASSERT_TRUE(StartProgram("[Main]\r\nNum=1\r\n1=0 \r\na0=" + mark.Bound() + "\r\n"));
  mark.Write();
  ASSERT_TRUE(PollUntil([&] { return probe().Rows("List2").rows.size() == 1; }, 10s, 100ms));
  ASSERT_EQ(Button1Caption(), "Start");

  probe().Click("Button1");
  EXPECT_TRUE(PollUntil([&] { return Button1Caption() == "Waiting..."; }, 10s, 100ms))
      << "caption: " << Button1Caption();
  Screenshot("running");
  // The run polls and pumps: the window still answers, and the caption stays while it runs.
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(Button1Caption(), "Waiting...");

  probe().Click("Button1");
  EXPECT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 10s, 100ms))
      << "caption: " << Button1Caption();
  // A launched command file leaves its marker within about 0.35 s; give it three times that.
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(mark.Launches(), 0);
  EXPECT_FALSE(program().ExitCode().has_value()) << "the program ended";

  // The command file itself works: run by hand, it leaves the marker.
  session().RunWine({"cmd", "/c", mark.Bound()}, 15s);
  EXPECT_TRUE(PollUntil([&] { return mark.Launches() == 1; }, 5s, 100ms));
}

}  // namespace
}  // namespace ostrel::e2e
