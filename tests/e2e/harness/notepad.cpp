/*
 * Starts Notepad without waiting for its window, then asks the probe again and again to place that
 * window until it succeeds.
 */
#include "e2e/harness/notepad.h"

#include <stdexcept>
#include <string>

#include "e2e/harness/polling.h"

namespace ostrel::e2e {

using namespace std::chrono_literals;

::testing::AssertionResult StartNotepad(WineSession& session, Probe& probe, const std::filesystem::path& outputFolder) {
  session.StartWine({"notepad.exe"}, outputFolder, outputFolder / "notepad.out");
  std::string lastError;
  // While the window does not exist the probe command fails and throws, which here only means try
  // again; after 30 seconds the last error goes into the assertion's message.
  const bool placed = PollUntil(
      [&] {
        try {
          probe.Run({"place", "Notepad", std::to_string(kNotepadLeft), std::to_string(kNotepadTop),
                     std::to_string(kNotepadWidth), std::to_string(kNotepadHeight)});
          return true;
        } catch (const std::runtime_error& error) {
          lastError = error.what();
          return false;
        }
      },
      30s, 200ms);
  if (!placed) return ::testing::AssertionFailure() << "Notepad's window never came: " << lastError;
  return ::testing::AssertionSuccess();
}

}  // namespace ostrel::e2e
