/*
 * Answers the platform's calls from memory: the facts, a virtual clock, the cursor path, the event
 * queue and maps for registry values, shared blocks and drops. A recorded call is logged before it
 * acts or runs a callback, so calls made inside that callback follow it in the log. Waiting moves
 * the clock but leaves events queued, so after a wait that reports a message the program has to
 * call ProcessMessages, or the next wait ends at once on the same event.
 */
#include "platform/sim/sim_desktop.h"

#include <algorithm>

#include "platform/winapi_numbers.h"

namespace ostrel::platform::sim {
namespace {

constexpr std::size_t kTipBytes = 63;  // szTip holds 64 bytes with its zero

std::string AsciiLower(std::string text) {
  for (char& character : text) {
    // Only A to Z change, so the bytes of UTF-8 characters outside ASCII stay as they are.
    if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
  }
  return text;
}

}  // namespace

Platform SimDesktop::Bundle() {
  return Platform{*this, *this, *this, *this, *this, *this, *this, *this, *this};
}

void SimDesktop::At(Milliseconds time, std::function<void()> action, std::string label) {
  events_.Schedule(time, std::move(action), std::move(label));
}

void SimDesktop::After(Milliseconds delay, std::function<void()> action, std::string label) {
  At(now_ + delay, std::move(action), std::move(label));
}

void SimDesktop::SetRegistryValue(const std::string& key, const std::string& name,
                                  const std::string& dataUtf8) {
  const std::string& data = dataUtf8;
  // Goes past both the log and facts.registryRefusesWrites, so a test can prepare values even
  // while the program's own writes are refused.
  registry_[PathOf(key, name)] = data;
}

std::optional<std::string> SimDesktop::RegistryValue(const std::string& key,
                                                     const std::string& name) const {
  const auto found = registry_.find(PathOf(key, name));
  if (found == registry_.end()) return std::nullopt;
  return found->second;
}

SimDesktop::RegistryPath SimDesktop::PathOf(const std::string& key, const std::string& name) {
  // Both "\Software\App" and "SOFTWARE\app" become "software\app". Every registry access goes
  // through here, so a value is found however its key was spelled.
  const std::string relativeKey = key.starts_with('\\') ? key.substr(1) : key;
  return {AsciiLower(relativeKey), AsciiLower(name)};
}

std::span<std::uint8_t> SimDesktop::SharedBlock(const std::string& name) {
  const auto found = sharedBlocks_.find(name);
  if (found == sharedBlocks_.end()) return {};
  // The span views the block's own bytes, not a copy, so the test and the program see each other's
  // writes.
  return found->second;
}

DropHandle SimDesktop::AddDrop(std::vector<std::string> files, Point point) {
  // Counts up before use, so the first handle is 0xD001, and a finished drop's handle is not given
  // out again.
  const DropHandle drop = ++nextDrop_;
  drops_[drop] = Drop{std::move(files), point};
  return drop;
}

Point SimDesktop::GetCursorPos() { return cursor_.Position(now_); }

void SimDesktop::SetCursorPos(Point position) {
  Record("SetCursorPos", {position.x, position.y});
  // On a screen 1024 wide, x = 2000 becomes 1023. The inner max keeps the upper bound from falling
  // below 0 for a screen size of 0, as std::clamp needs its bounds in order.
  const Point clamped{std::clamp(position.x, 0, std::max(0, facts.screenWidth - 1)),
                      std::clamp(position.y, 0, std::max(0, facts.screenHeight - 1))};
  cursor_.Set(now_, clamped);
}

bool SimDesktop::WaitForMessage(std::uint32_t milliseconds) {
  const std::optional<Milliseconds> next = events_.NextTime();
  // At time 100 with a wait of 50, an event at 120 ends the wait at 120, and one at 150 still
  // counts. With the next event at 151 the clock goes to 150 and the result is false.
  if (next && *next <= now_ + milliseconds) {
    // An overdue event, say one for 80 when the clock is at 100, must not turn the clock back.
    now_ = std::max(now_, *next);
    return true;
  }
  now_ += milliseconds;
  return false;
}

void SimDesktop::ProcessMessages() {
  if (facts.eachPump) {
    // A copy: the callback may replace itself.
    const std::function<void()> eachPump = facts.eachPump;
    eachPump();
  }
  // The clock is read anew on each round, so when an action sleeps, events that came due meanwhile
  // run in this pump too.
  while (auto event = events_.TakeDue(now_)) {
    // An event may have no action: it still ends a wait and is noted as run.
    if (event->action) event->action();
  }
}

bool SimDesktop::SetForegroundWindow(WindowHandle window) {
  Record("SetForegroundWindow", {window});
  facts.foregroundWindow = window;
  return true;
}

Rect SimDesktop::GetWindowRect(WindowHandle window) {
  const auto found = facts.windowRects.find(window);
  return found == facts.windowRects.end() ? Rect{} : found->second;
}

std::uint32_t SimDesktop::GetWindowExStyle(WindowHandle window) {
  const auto found = facts.windowExStyles.find(window);
  return found == facts.windowExStyles.end() ? 0 : found->second;
}

void SimDesktop::SetWindowExStyle(WindowHandle window, std::uint32_t exStyle) {
  Record("SetWindowExStyle", {window, exStyle});
  facts.windowExStyles[window] = exStyle;
}

void SimDesktop::ShowWindow(WindowHandle window, int showCommand) {
  Record("ShowWindow", {window, showCommand});
  if (showCommand == winapi::SwHide) {
    // Visibility is a set, so hiding a hidden window or showing a visible one changes nothing but
    // the log.
    facts.visibleWindows.erase(window);
  } else {
    facts.visibleWindows.insert(window);
  }
}

void SimDesktop::MouseEvent(std::uint32_t flags) { Record("MouseEvent", {flags}); }

bool SimDesktop::LoadLayeredAlpha() {
  Record("LoadLayeredAlpha");
  return facts.layeredAlphaAvailable;
}

void SimDesktop::SetLayeredAlpha(WindowHandle window, std::uint8_t alpha) {
  Record("SetLayeredAlpha", {window, alpha});
}

void SimDesktop::DeleteSystemMenuItem(WindowHandle window, std::uint32_t item, std::uint32_t flags) {
  Record("DeleteSystemMenuItem", {window, item, flags});
}

void SimDesktop::DragAcceptFiles(WindowHandle window, bool accept) {
  Record("DragAcceptFiles", {window, accept});
}

std::uint32_t SimDesktop::RegisterWindowMessage(const std::string& name) {
  // The count of names so far gives the number: the first name gets 0xC000, the second 0xC001. For
  // a known name try_emplace keeps the old entry. Names are not removed, so no number is used
  // twice.
  const auto [entry, added] = registeredMessages_.try_emplace(
      AsciiLower(name), static_cast<std::uint32_t>(0xC000 + registeredMessages_.size()));
  return entry->second;
}

std::optional<std::string> SimDesktop::ProgramAt(Point point) {
  ++programAsks_;
  for (const auto& [area, program] : facts.programAreas) {
    // The right and bottom edges are outside: an area from 0 to 100 holds 99 but not 100, so areas
    // that touch do not share a point.
    if (point.x >= area.left && point.x < area.right && point.y >= area.top && point.y < area.bottom)
      return program;
  }
  return std::nullopt;
}

std::optional<Point> SimDesktop::PickPoint() {
  Record("PickPoint");
  if (facts.whilePicking) {
    // Runs a copy because the callback may replace facts.whilePicking while it is running. The
    // answer is read only afterwards, so the callback can still choose the point.
    const std::function<void()> whilePicking = facts.whilePicking;
    whilePicking();
  }
  return facts.pickedPoint;
}

void SimDesktop::BroadcastMessage(std::uint32_t message) { Record("BroadcastMessage", {message}); }

std::intptr_t SimDesktop::ShellExecute(WindowHandle owner, const char* verb, const char* file,
                                       const char* parameters, const char* directory,
                                       int showCommand) {
  Record("ShellExecute", {owner, verb, file, parameters, directory, showCommand});
  return facts.shellExecuteResult;
}

int SimDesktop::MessageBox(WindowHandle owner, const std::string& textUtf8,
                           const std::optional<std::string>& captionUtf8, std::uint32_t style) {
  Record("MessageBox", {owner, textUtf8, captionUtf8, style});
  if (facts.whileMessageBoxOpen) {
    // A copy: the callback may replace itself for the next box.
    const std::function<void()> whileOpen = facts.whileMessageBoxOpen;
    whileOpen();
  }
  return facts.messageBoxAnswer;
}

bool SimDesktop::NotifyIcon(std::uint32_t operation, const TrayData& data) {
  // A tip of 70 bytes is logged as its first 63; a shorter one is logged whole.
  Record("NotifyIcon", {operation, data.window, data.id, data.flags, data.callbackMessage, data.icon,
                        data.tip.substr(0, kTipBytes)});
  return true;
}

std::uint32_t SimDesktop::DroppedFileCount(DropHandle drop) {
  const auto found = drops_.find(drop);
  return found == drops_.end() ? 0 : static_cast<std::uint32_t>(found->second.files.size());
}

std::size_t SimDesktop::DroppedFileLength(DropHandle drop, std::uint32_t index) {
  const auto found = drops_.find(drop);
  // The length leaves out the closing zero, so a caller needs a buffer one byte larger to get the
  // whole name from DroppedFile.
  if (found == drops_.end() || index >= found->second.files.size()) return 0;
  return found->second.files[index].size();
}

std::string SimDesktop::DroppedFile(DropHandle drop, std::uint32_t index, std::size_t bufferSize) {
  const auto found = drops_.find(drop);
  // Size 0 must be caught here, because 0 - 1 would wrap to a huge count and return the whole
  // name. For "C:\a.txt", 8 bytes long, size 9 gives all of it and size 8 gives "C:\a.tx".
  if (found == drops_.end() || index >= found->second.files.size() || bufferSize == 0) return {};
  return found->second.files[index].substr(0, bufferSize - 1);
}

Point SimDesktop::DropPoint(DropHandle drop) {
  const auto found = drops_.find(drop);
  return found == drops_.end() ? Point{} : found->second.point;
}

void SimDesktop::FinishDrop(DropHandle drop) {
  Record("FinishDrop", {drop});
  // Later queries for this handle find nothing and answer with zeros or an empty name. Finishing
  // an unknown drop is harmless but still logged.
  drops_.erase(drop);
}

std::optional<std::string> SimDesktop::OpenFileDialog(const OpenFileRequest& request) {
  Record("OpenFileDialog", {request.owner, request.filter, request.filterIndex,
                            request.initialDirectory, request.flags});
  // A cancelled dialog, or one with the no-change flag, leaves the current directory alone, as
  // does an answer without a backslash.
  if (facts.openFileAnswer && (request.flags & winapi::OfnNoChangeDir) == 0) {
    const std::string& file = *facts.openFileAnswer;
    const auto lastBackslash = file.find_last_of('\\');
    if (lastBackslash != std::string::npos) {
      // "C:\Tools\app.exe" leaves "C:\Tools", but a file in a root leaves "C:\".
      const bool root = lastBackslash == 2 && file[1] == ':';
      facts.currentDirectory = file.substr(0, root ? 3 : lastBackslash);
    }
  }
  return facts.openFileAnswer;
}

bool SimDesktop::ValueExists(const std::string& key, const std::string& name) {
  Record("ValueExists", {key, name});
  return registry_.contains(PathOf(key, name));
}

bool SimDesktop::WriteString(const std::string& key, const std::string& name,
                             const std::string& data) {
  Record("WriteString", {key, name, data});
  // The refusal comes after the record, so a test sees the attempt even though the stored value
  // stays as it was.
  if (facts.registryRefusesWrites) return false;
  registry_[PathOf(key, name)] = data;
  return true;
}

void SimDesktop::DeleteValue(const std::string& key, const std::string& name) {
  Record("DeleteValue", {key, name});
  if (!facts.registryRefusesWrites) registry_.erase(PathOf(key, name));
}

bool SimDesktop::AcquireInstanceEvent(const std::string& name, std::uint32_t timeoutMilliseconds) {
  Record("AcquireInstanceEvent", {name, timeoutMilliseconds});
  // insert reports false when the name is already there, so asking twice for the same free name
  // gives true, then false. The timeout is only logged; the clock does not move.
  return facts.heldEvents.insert(name).second;
}

std::uint8_t* SimDesktop::CreateSharedBlock(const std::string& name, std::size_t size) {
  Record("CreateSharedBlock", {name, size});
  if (facts.sharedBlockFails) return nullptr;
  // Zeroes are filled in only for a new block; an existing one keeps its contents. After a block
  // of 100 bytes, asking for 50 gives the same address and asking for 200 gives nullptr. Blocks
  // are never resized here, so addresses handed out earlier stay valid.
  auto [block, created] = sharedBlocks_.try_emplace(name, size, std::uint8_t{0});
  if (!created && block->second.size() < size) return nullptr;
  return block->second.data();
}

std::uint32_t SimDesktop::MajorVersion() {
  Record("MajorVersion");
  return facts.majorVersion;
}

bool SimDesktop::SetCurrentDirectory(const std::filesystem::path& path) {
  Record("SetCurrentDirectory", {path.string()});
  // The path is taken as given, without checking that such a folder exists.
  facts.currentDirectory = path.string();
  return true;
}

void SimDesktop::ExitProcess(std::uint32_t exitCode) {
  Record("ExitProcess", {exitCode});
  // Throwing keeps the promise not to return while letting the test go on. The exception also
  // leaves a running ProcessMessages, so the remaining due events stay queued for the next pump.
  throw ProcessExit{exitCode};
}

void SimDesktop::InstallHook() { Record("InstallHook"); }
void SimDesktop::UnInstallHook() { Record("UnInstallHook"); }
void SimDesktop::UnInstallHookKB() { Record("UnInstallHookKB"); }

bool SimDesktop::ParseScript(const std::string& command) {
  Record("ParseScript", {command});
  // The command is already logged here, so a test can see scripts sent to a parser that is not
  // available.
  if (!facts.parserAvailable) return false;
  return facts.parseScript ? facts.parseScript(command) : true;
}

}  // namespace ostrel::platform::sim
