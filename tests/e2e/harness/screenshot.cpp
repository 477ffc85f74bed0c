#include "e2e/harness/screenshot.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace ostrel::e2e {

void TakeScreenshot(WineSession& session, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  const CommandResult result =
      session.RunTool({"import", "-window", "root", file.string()}, std::chrono::seconds(15));
  if (result.timedOut || result.exitCode != 0 || !std::filesystem::exists(file))
    throw std::runtime_error("screenshot " + file.string() + " failed: " + result.err);
}

std::vector<Rgb> PixelsOf(WineSession& session, const std::filesystem::path& file, int left,
                          int top, int width, int height) {
  const std::string crop = std::to_string(width) + "x" + std::to_string(height) + "+" +
                           std::to_string(left) + "+" + std::to_string(top);
  const CommandResult result = session.RunTool(
      {"convert", file.string(), "-crop", crop, "+repage", "-depth", "8", "txt:-"}, std::chrono::seconds(15));
  if (result.timedOut || result.exitCode != 0)
    throw std::runtime_error("reading the pixels of " + file.string() + " failed: " + result.err);
  // "x,y: (r,g,b)  #RRGGBB  srgb(...)" after a comment line.
  std::vector<Rgb> pixels;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    const auto open = line.find(": (");
    if (line.empty() || line[0] == '#' || open == std::string::npos) continue;
    Rgb pixel;
    char comma = 0;
    std::istringstream values(line.substr(open + 3));
    values >> pixel.r >> comma >> pixel.g >> comma >> pixel.b;
    pixels.push_back(pixel);
  }
  return pixels;
}

}  // namespace ostrel::e2e
