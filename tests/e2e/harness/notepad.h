#pragma once
// The system's own Notepad in the session, as the program of another window: placed where a test
// wants it, below the main window (214, 182, 596 x 404 when shown), clear of the click log's
// window and of a dialog centred on the screen.
#include <filesystem>

#include <gtest/gtest.h>

#include "e2e/harness/probe.h"
#include "e2e/harness/screen_points.h"
#include "e2e/harness/wine_session.h"

namespace ostrel::e2e {

inline constexpr int kNotepadLeft = 20, kNotepadTop = 600, kNotepadWidth = 360, kNotepadHeight = 140;
// A point in Notepad's text field, a child window of its main window.
inline constexpr Point kInNotepad{kNotepadLeft + 60, kNotepadTop + 70};

// Starts notepad.exe (by its full name: a "notepad.cmd" in the output folder would be found
// first) and moves its window to its place once it exists. Use as ASSERT_TRUE(StartNotepad(...)).
::testing::AssertionResult StartNotepad(WineSession& session, Probe& probe, const std::filesystem::path& outputFolder);

}  // namespace ostrel::e2e
