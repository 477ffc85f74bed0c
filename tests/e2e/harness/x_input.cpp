/*
 * Turns mouse and keyboard actions into xdotool command lines and runs them in the Wine session.
 * The actions go through Run, which throws on failure; WindowShown calls the tool directly, since
 * a non-zero exit is an ordinary answer there. A button pressed by one call stays down in the X
 * server until a later call releases it, so MouseDown needs its MouseUp.
 */
#include "e2e/harness/x_input.h"

#include <sstream>
#include <stdexcept>

namespace ostrel::e2e {

namespace {

// The enumerator values are the X button numbers, so they must not be renumbered.
std::string ButtonText(MouseButton button) { return std::to_string(static_cast<int>(button)); }

}  // namespace

std::string XInput::Run(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  // The 10 s cover the whole command, including the sleeps that Drag puts into it.
  const CommandResult result = session_.RunTool(arguments, std::chrono::seconds(10));
  if (result.timedOut || result.exitCode != 0)
    throw std::runtime_error(Describe(arguments) + " failed: " + result.err);
  return result.out;
}

void XInput::MouseMove(Point to) {
  Run({"mousemove", std::to_string(to.x), std::to_string(to.y)});
}

void XInput::MouseDown(MouseButton button) { Run({"mousedown", ButtonText(button)}); }

void XInput::MouseUp(MouseButton button) { Run({"mouseup", ButtonText(button)}); }

void XInput::Drag(MouseButton button, Point from, const std::vector<Point>& path, int pressDelayMs,
                  int stepDelayMs) {
  // xdotool sleeps in seconds. Dividing by 1000.0 keeps the fraction: 50 ms becomes 0.050000,
  // where integer division would give 0.
  const std::string pause = std::to_string(stepDelayMs / 1000.0);
  std::vector<std::string> arguments{"mousemove", std::to_string(from.x), std::to_string(from.y),
                                     "mousedown", ButtonText(button)};
  // With two points, a press delay of 200 and a step delay of 50, the run is: press, sleep 0.2,
  // move, sleep 0.05, move, sleep 0.05, release. An empty path gives a press, the step pause and a
  // release in place.
  for (std::size_t move = 0; move < path.size(); ++move) {
    const std::string wait = move == 0 ? std::to_string(pressDelayMs / 1000.0) : pause;
    arguments.insert(arguments.end(),
                     {"sleep", wait, "mousemove", std::to_string(path[move].x), std::to_string(path[move].y)});
  }
  arguments.insert(arguments.end(), {"sleep", pause, "mouseup", ButtonText(button)});
  Run(std::move(arguments));
}

// Clicks wherever the pointer is, so move it first.
void XInput::Click(MouseButton button, int count, int delayMs) {
  Run({"click", "--repeat", std::to_string(count), "--delay", std::to_string(delayMs),
       ButtonText(button)});
}

void XInput::Key(std::string_view keys) {
  std::vector<std::string> arguments{"key", "--delay", "30"};
  std::istringstream names{std::string(keys)};
  // Each name becomes an argument of its own: "shift+a Return" sends two keystrokes, one after the
  // other.
  for (std::string name; names >> name;) arguments.push_back(name);
  Run(std::move(arguments));
}

// At 30 ms a character, roughly 330 characters use up the time limit in Run.
void XInput::Type(std::string_view utf8Text) {
  Run({"type", "--delay", "30", std::string(utf8Text)});
}

bool XInput::WindowShown(std::string_view title) {
  // xdotool search answers 1 when no window matches; a pattern of the whole title.
  const CommandResult result = session_.RunTool(
      {"xdotool", "search", "--onlyvisible", "--name", "^" + std::string(title) + "$"}, std::chrono::seconds(10));
  // A timeout also reads as not shown, so a caller can simply poll.
  return !result.timedOut && result.exitCode == 0 && !result.out.empty();
}

Point XInput::PointerLocation() {
  // "x:12 y:34 screen:0 window:56"
  std::istringstream out(Run({"getmouselocation"}));
  Point point;
  for (std::string field; out >> field;) {
    // rfind from position 0 matches only at the start of the field, so "x:12" gives 12 and the
    // screen and window fields are passed over. A coordinate that is not reported stays 0.
    if (field.rfind("x:", 0) == 0) point.x = std::stoi(field.substr(2));
    if (field.rfind("y:", 0) == 0) point.y = std::stoi(field.substr(2));
  }
  return point;
}

}  // namespace ostrel::e2e
