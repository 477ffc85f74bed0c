#pragma once
#include <filesystem>
#include <vector>

#include "e2e/harness/probe_records.h"
#include "e2e/harness/wine_session.h"

namespace ostrel::e2e {

// The whole X screen of the session as a PNG (ImageMagick's import). Throws
// std::runtime_error when no file was written.
void TakeScreenshot(WineSession& session, const std::filesystem::path& file);
// The part of the screen that bounds cover (a window's, in screen coordinates), as a PNG with a
// palette of at most 256 colours: small enough to keep beside the documentation.
void TakeWindowScreenshot(WineSession& session, const Bounds& bounds,
                          const std::filesystem::path& file);

struct Rgb {
  int r = 0, g = 0, b = 0;
};
// The pixels of a rectangle of a PNG, row by row (ImageMagick's convert). Throws
// std::runtime_error when it cannot read them.
std::vector<Rgb> PixelsOf(WineSession& session, const std::filesystem::path& file, int left,
                          int top, int width, int height);

}  // namespace ostrel::e2e
