/*
 * Lets toolkit tests run without a real desktop. Calls that show a message box or file dialog are
 * stored in public vectors for the test to inspect, and the dialog returns whatever the test put
 * in dialogAnswer beforehand, where an empty optional means no file. The pump works off functions
 * the test has queued, in the order they were added.
 */
#pragma once
// Small stand-ins for the platform services the toolkit calls: a shell that records message boxes
// and answers the file dialog from a script, and a pump that runs queued "messages".
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace ostrel::toolkit::testing {

struct RecordedBox {
  platform::WindowHandle owner;
  std::string text;
  std::optional<std::string> caption;
  std::uint32_t style;
};

class FakeShell : public platform::ShellServices {
 public:
  std::vector<RecordedBox> boxes;
  std::vector<OpenFileRequest> dialogRequests;
  std::optional<std::string> dialogAnswer;

  std::intptr_t ShellExecute(platform::WindowHandle, const char*, const char*, const char*,
                             const char*, int) override {
    // ShellExecute signals success by a value above 32, so this reads as a launch that worked.
    return 42;
  }
  int MessageBox(platform::WindowHandle owner, const std::string& text,
                 const std::optional<std::string>& caption, std::uint32_t style) override {
    boxes.push_back({owner, text, caption, style});
    return 1;
  }
  bool NotifyIcon(std::uint32_t, const TrayData&) override { return true; }
  std::uint32_t DroppedFileCount(platform::DropHandle) override { return 0; }
  std::size_t DroppedFileLength(platform::DropHandle, std::uint32_t) override { return 0; }
  std::string DroppedFile(platform::DropHandle, std::uint32_t, std::size_t) override { return {}; }
  platform::Point DropPoint(platform::DropHandle) override { return {}; }
  void FinishDrop(platform::DropHandle) override {}
  std::optional<std::string> OpenFileDialog(const OpenFileRequest& request) override {
    dialogRequests.push_back(request);
    return dialogAnswer;
  }
};

class FakePump : public platform::MessagePump {
 public:
  std::deque<std::function<void()>> queue;
  int calls = 0;
  void ProcessMessages() override {
    ++calls;
    while (!queue.empty()) {
      // Taken off the queue before it runs, since a message may queue more or pump again. Messages
      // added meanwhile are run in this same call.
      auto message = std::move(queue.front());
      queue.pop_front();
      message();
    }
  }
};

}  // namespace ostrel::toolkit::testing
