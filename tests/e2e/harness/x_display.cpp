/*
 * Settles which X display a test uses and keeps hold of the Xvfb process if one had to be started.
 * Open takes the display named in the environment or tries the numbers 100 to 199, and both ways
 * start a server through StartXvfb, which accepts it once its Unix socket takes a connection. An
 * empty server_ means the display was already running, so the destructor leaves it alone.
 */
#include "e2e/harness/x_display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "e2e/harness/polling.h"

namespace ostrel::e2e {

namespace {

constexpr int kFirstFreeDisplay = 100;
constexpr int kLastFreeDisplay = 199;

std::string SocketPath(int number) { return "/tmp/.X11-unix/X" + std::to_string(number); }

// Connects instead of looking for the socket file, because that file can outlive its server.
bool ServerAnswers(int number) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = SocketPath(number);
  // The address starts zeroed and the copy leaves its last byte alone, so the path stays
  // null-terminated.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  const bool answers = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return answers;
}

// Xvfb on :number; nothing when it does not come up (display taken, server failed).
std::optional<ChildProcess> StartXvfb(int number) {
  auto server = ChildProcess::Start(
      {{"Xvfb", ":" + std::to_string(number), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
        "-noreset"},
       {},
       {}},
      {});
  // A server that dies ends the poll early instead of using up the 10 s. The second Running() then
  // rejects it, even if another server answers on that number.
  if (PollUntil([&] { return ServerAnswers(number) || !server.Running(); }, 10s, 20ms) &&
      server.Running())
    return server;
  server.Stop();
  return std::nullopt;
}

int ParseDisplayNumber(const std::string& name) {
  if (name.size() < 2 || name[0] != ':') throw std::runtime_error("OSTREL_E2E_DISPLAY: " + name);
  char* end = nullptr;
  const long number = std::strtol(name.c_str() + 1, &end, 10);
  // strtol stops at the first character that is no digit: ":5.0" stops at the dot and gives 5,
  // while ":5x" throws.
  if (*end != '\0' && *end != '.') throw std::runtime_error("OSTREL_E2E_DISPLAY: " + name);
  return static_cast<int>(number);
}

}  // namespace

XDisplay XDisplay::Open() {
  // A variable set to an empty string counts as unset.
  if (const char* wanted = std::getenv("OSTREL_E2E_DISPLAY"); wanted && *wanted) {
    const int number = ParseDisplayNumber(wanted);
    if (ServerAnswers(number)) return XDisplay(wanted, std::nullopt);
    if (auto server = StartXvfb(number)) return XDisplay(wanted, std::move(server));
    throw std::runtime_error(std::string("cannot start Xvfb on ") + wanted);
  }
  for (int number = kFirstFreeDisplay; number <= kLastFreeDisplay; ++number) {
    // Either file rules the number out, even if its server is gone. Otherwise an older server's
    // answer could pass for that of an Xvfb still starting.
    if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock") ||
        std::filesystem::exists(SocketPath(number)))
      continue;
    // A failed start is not an error here; the next number is tried.
    if (auto server = StartXvfb(number))
      return XDisplay(":" + std::to_string(number), std::move(server));
  }
  throw std::runtime_error("no free X display to start Xvfb on");
}

XDisplay::~XDisplay() {
  if (server_) server_->Stop();
}

}  // namespace ostrel::e2e
