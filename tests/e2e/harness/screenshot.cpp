#include "e2e/harness/screenshot.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace ostrel::e2e {

namespace {

void Import(WineSession& session, std::vector<std::string> options,
            const std::filesystem::path& file, const std::string& output) {
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::remove(file);
  std::vector<std::string> arguments{"import", "-window", "root"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.push_back(output);
  const CommandResult result = session.RunTool(arguments, std::chrono::seconds(15));
  if (result.timedOut || result.exitCode != 0 || !std::filesystem::exists(file))
    throw std::runtime_error("screenshot " + file.string() + " failed: " + result.err);
}

}  // namespace

void TakeScreenshot(WineSession& session, const std::filesystem::path& file) {
  Import(session, {}, file, file.string());
}

void TakeWindowScreenshot(WineSession& session, const Bounds& bounds,
                          const std::filesystem::path& file) {
  const std::string geometry = std::to_string(bounds.width) + "x" + std::to_string(bounds.height) +
                               "+" + std::to_string(bounds.left) + "+" + std::to_string(bounds.top);
  Import(session, {"-crop", geometry, "+repage", "-strip"}, file, "PNG8:" + file.string());
}

}  // namespace ostrel::e2e
