#pragma once
#include <filesystem>

#include "e2e/harness/wine_session.h"

namespace ostrel::e2e {

// The whole X screen of the session as a PNG (ImageMagick's import). Throws
// std::runtime_error when no file was written.
void TakeScreenshot(WineSession& session, const std::filesystem::path& file);

}  // namespace ostrel::e2e
