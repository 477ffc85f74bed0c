#pragma once
#include <filesystem>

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

}  // namespace ostrel::e2e
