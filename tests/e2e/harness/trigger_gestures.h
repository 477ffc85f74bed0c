#pragma once
// The trigger's figures and soak: the program started with the trigger on (the middle button) and
// gestures bound, gestures drawn with real input, a plain click window beside them.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/harness/click_log.h"
#include "e2e/harness/probe.h"
#include "e2e/harness/wine_session.h"
#include "e2e/harness/x_input.h"

namespace ostrel::e2e {

struct BoundGesture {
  std::string angles;   // as the store writes them: "0 " for one step to the right
  std::string command;  // as the store names it
};

// Gesture.ini with the trigger on, the middle button, and the gestures in rows 0, 1, ...
std::string TriggerStore(const std::vector<BoundGesture>& gestures);

// A gesture with the middle button: press at `from`, `moves` moves of `step` pixels 10 ms apart
// (the first after 30 ms, by when the run has its anchor), release.
void DrawGesture(XInput& input, Point from, Point step, int moves = 4);

// clicklog.exe in its own window at x y width height (screen), logging to <folder>/<name>.log;
// waits until it is ready. options: "--hook", "--fullscreen".
ClickLog StartClickLog(WineSession& session, const std::filesystem::path& clicklogExe,
                       const std::filesystem::path& folder, const std::string& name,
                       std::vector<std::string> options = {});

}  // namespace ostrel::e2e
