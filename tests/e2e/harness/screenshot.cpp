/*
 * Takes screenshots and reads pixels by running ImageMagick's tools through the session, so they
 * see its display. Both screenshot functions go through Import and differ only in their options
 * and output name; PixelsOf works on a file already written and parses convert's text listing.
 */
#include "e2e/harness/screenshot.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostrel::e2e {

namespace {

// ImageMagick's geometry of a rectangle: WxH+X+Y.
std::string CropGeometry(int left, int top, int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(left) + "+" +
         std::to_string(top);
}

// file is the path to prepare and check; output is what the tool is told, which may carry a format
// prefix such as "PNG8:" that is no part of the path.
void Import(WineSession& session, std::vector<std::string> options,
            const std::filesystem::path& file, const std::string& output) {
  std::filesystem::create_directories(file.parent_path());
  // An older screenshot left in place would satisfy the exists check below even if the tool wrote
  // nothing.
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
  // +repage drops the offset that cropping leaves in the image, and -strip leaves out metadata.
  Import(session,
         {"-crop", CropGeometry(bounds.left, bounds.top, bounds.width, bounds.height), "+repage",
          "-strip"},
         file, "PNG8:" + file.string());
}

std::vector<Rgb> PixelsOf(WineSession& session, const std::filesystem::path& file, int left,
                          int top, int width, int height) {
  // "txt:-" writes the listing to standard output, and 8-bit depth keeps each channel within 0 to
  // 255.
  const CommandResult result = session.RunTool(
      {"convert", file.string(), "-crop", CropGeometry(left, top, width, height), "+repage",
       "-depth", "8", "txt:-"},
      std::chrono::seconds(15));
  if (result.timedOut || result.exitCode != 0)
    throw std::runtime_error("reading the pixels of " + file.string() + " failed: " + result.err);
  // "x,y: (r,g,b)  #RRGGBB  srgb(...)" after a comment line.
  std::vector<Rgb> pixels;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    // In "0,0: (255,128,0)" the match is at 3, so the numbers start at 3 + 3 = 6. Lines without
    // the pattern add no pixel.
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
