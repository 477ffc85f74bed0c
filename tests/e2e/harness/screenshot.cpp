#include "e2e/harness/screenshot.h"

#include <stdexcept>

namespace ostrel::e2e {

void TakeScreenshot(WineSession& session, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  const CommandResult result =
      session.RunTool({"import", "-window", "root", file.string()}, std::chrono::seconds(15));
  if (result.timedOut || result.exitCode != 0 || !std::filesystem::exists(file))
    throw std::runtime_error("screenshot " + file.string() + " failed: " + result.err);
}

}  // namespace ostrel::e2e
