/*
 * Prepares and drives gesture tests: TriggerStore composes the settings text, DrawGesture plays a
 * stroke as real mouse input, and StartClickLog opens a window whose log the test can read.
 */
#include "e2e/harness/trigger_gestures.h"

#include <gtest/gtest.h>

#include "e2e/harness/polling.h"

namespace ostrel::e2e {

std::string TriggerStore(const std::vector<BoundGesture>& gestures) {
  std::string file = "[Main]\r\nMB=2\r\nUM=1\r\nNum=" + std::to_string(gestures.size()) + "\r\n";
  // Angle keys count from 1 and command keys from 0: the first gesture fills "1=" and "a0=", the
  // second "2=" and "a1=".
  for (std::size_t row = 0; row < gestures.size(); ++row) {
    file += std::to_string(row + 1) + "=" + gestures[row].angles + "\r\n";
    file += "a" + std::to_string(row) + "=" + gestures[row].command + "\r\n";
  }
  return file;
}

void DrawGesture(XInput& input, Point from, Point step, int moves) {
  std::vector<Point> path;
  // The path leaves out the press point: from (100,100) with step (20,0), four moves end at x 120,
  // 140, 160 and 180.
  for (int move = 1; move <= moves; ++move) path.push_back({from.x + step.x * move, from.y + step.y * move});
  // The first pause is the press's: the hook library's report starts the run, which takes the
  // anchor where the cursor is then.
  input.Drag(MouseButton::Middle, from, path, 30, 10);
}

ClickLog StartClickLog(WineSession& session, const std::filesystem::path& clicklogExe,
                       const std::filesystem::path& folder, const std::string& name,
                       std::vector<std::string> options) {
  ClickLog log(folder / (name + ".log"));
  // The log name is relative and resolves in folder, the working directory given below, which is
  // where ClickLog looks.
  std::vector<std::string> arguments{clicklogExe.string(), "--log", name + ".log", "--rect", "830", "60", "180", "160"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  session.StartWine(arguments, folder, folder / (name + ".out"));
  // A timeout marks the test as failed but does not stop it; the log is returned all the same.
  EXPECT_TRUE(PollUntil([&] { return log.Ready(); }, 15s, 50ms)) << name << " did not start";
  return log;
}

}  // namespace ostrel::e2e
