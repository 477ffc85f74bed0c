#pragma once
// Processes that the end-to-end harness starts: each one is known by its PID and ended by it,
// never by name, so that nothing outside the test is touched.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ostrel::e2e {

using Environment = std::map<std::string, std::string>;

struct LaunchOptions {
  std::vector<std::string> arguments;  // arguments[0] is the program, looked up in PATH
  Environment environment;             // set on top of this process's environment
  std::filesystem::path workingDirectory;  // empty: this process's
};

class ChildProcess {
 public:
  // stdout and stderr go to outputFile (appended), or nowhere when it is empty. Throws
  // std::runtime_error when the program cannot be started.
  static ChildProcess Start(const LaunchOptions& options, const std::filesystem::path& outputFile);

  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();  // Stop()

  pid_t pid() const { return pid_; }
  bool Running();
  // The exit code (128 + signal for a killed process) once it has ended.
  std::optional<int> ExitCode();
  // Waits up to timeout for the end; the exit code, or nothing when it still runs.
  std::optional<int> WaitFor(std::chrono::milliseconds timeout);
  // SIGTERM, up to grace to end, then SIGKILL; always reaps the process.
  void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

 private:
  explicit ChildProcess(pid_t pid) : pid_(pid) {}
  bool Reap(bool block);

  pid_t pid_ = -1;
  std::optional<int> exitCode_;
};

struct CommandResult {
  int exitCode = -1;
  bool timedOut = false;
  std::string out;
  std::string err;
};

// Runs a short command to its end and collects its output. A command still running at the
// timeout is killed by its PID and reported as timed out. Output is collected until the command
// ends, not until its pipes close: a Wine command may leave a wineserver behind that keeps them open.
CommandResult RunCommand(const LaunchOptions& options, std::chrono::milliseconds timeout);

// One line for messages: the arguments joined by blanks.
std::string Describe(const std::vector<std::string>& arguments);

}  // namespace ostrel::e2e
