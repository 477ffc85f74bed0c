/*
 * Starts programs with fork and exec, reports how they ended and reaps them. Both ways in go
 * through Spawn, which turns a failed exec in the child into an exception in the parent:
 * ChildProcess::Start hands back an object that owns the running process, while RunCommand stays
 * until the process has ended or its time is up. In ChildProcess only Reap calls waitpid, and the
 * exit code it stores tells the other methods that the PID is finished with.
 */
#include "e2e/harness/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace ostrel::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// SIGKILL (9) gives 137 and SIGTERM (15) gives 143, as in a shell.
int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Splits at the first equals sign only, so A=b=c gives the name A and the value b=c; an entry
// without one is dropped. The map holds one value for each name, and the overrides go in last so
// that they win.
std::vector<std::string> EnvironmentStrings(const Environment& overrides) {
  Environment merged;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const auto equals = text.find('=');
    if (equals != std::string::npos) merged[text.substr(0, equals)] = text.substr(equals + 1);
  }
  for (const auto& [name, value] : overrides) merged[name] = value;
  std::vector<std::string> strings;
  for (const auto& [name, value] : merged) strings.push_back(name + "=" + value);
  return strings;
}

// The pointers lead into the strings, which must outlive them unchanged; exec needs the null at
// the end.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

[[noreturn]] void ExecChild(const LaunchOptions& options, char** argv, char** envp, int outFd,
                            int errFd, int errorPipe) {
  // If the test process dies (a crash, a ctest timeout), its children end too instead of
  // holding a display or a prefix.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  const int nullIn = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int nullOut = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // dup2 makes copies without the close-on-exec flag: descriptors 0 to 2 survive exec while the
  // originals close.
  dup2(nullIn, 0);
  dup2(outFd >= 0 ? outFd : nullOut, 1);
  dup2(errFd >= 0 ? errFd : nullOut, 2);
  if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) {
    const int error = errno;
    (void)!write(errorPipe, &error, sizeof error);
    _exit(127);
  }
  execvpe(argv[0], argv, envp);
  const int error = errno;
  (void)!write(errorPipe, &error, sizeof error);
  _exit(127);
}

// Spawns with stdin from /dev/null and stdout/stderr on the given descriptors (-1: /dev/null).
pid_t Spawn(const LaunchOptions& options, int outFd, int errFd) {
  if (options.arguments.empty()) throw std::runtime_error("no program to start");
  // Built before the fork, as allocating memory in the child of a threaded process can deadlock.
  auto arguments = options.arguments;
  auto environment = EnvironmentStrings(options.environment);
  auto argv = Pointers(arguments);
  auto envp = Pointers(environment);
  int errorPipe[2];
  if (pipe2(errorPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid == 0) ExecChild(options, argv.data(), envp.data(), outFd, errFd, errorPipe[1]);
  // With the parent's write end still open the read below would never see the end of the pipe.
  close(errorPipe[1]);
  int error = 0;
  ssize_t count;
  do {
    count = read(errorPipe[0], &error, sizeof error);
  } while (count < 0 && errno == EINTR);
  close(errorPipe[0]);
  if (pid < 0) throw std::runtime_error("fork failed");
  // A successful exec closes the child's end and read gives 0; a whole errno means that the child
  // failed and has to be reaped here.
  if (count == sizeof error) {
    waitpid(pid, nullptr, 0);
    throw std::runtime_error("cannot start " + Describe(options.arguments) + ": " +
                             std::strerror(error));
  }
  return pid;
}

// Needs a non-blocking descriptor: an empty pipe then ends the loop with EAGAIN and open stays
// true, while end of file sets it to false.
void ReadAvailable(int fd, std::string& into, bool& open) {
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count > 0) {
      into.append(buffer, static_cast<std::size_t>(count));
      continue;
    }
    if (count == 0) open = false;
    if (count < 0 && errno == EINTR) continue;
    return;
  }
}

}  // namespace

std::string Describe(const std::vector<std::string>& arguments) {
  std::string text;
  for (const auto& argument : arguments) text += (text.empty() ? "" : " ") + argument;
  return text;
}

ChildProcess ChildProcess::Start(const LaunchOptions& options,
                                 const std::filesystem::path& outputFile) {
  int fd = -1;
  if (!outputFile.empty()) {
    fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot open " + outputFile.string());
  }
  try {
    const pid_t pid = Spawn(options, fd, fd);
    if (fd >= 0) close(fd);
    return ChildProcess(pid);
  } catch (...) {
    if (fd >= 0) close(fd);
    throw;
  }
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(other.pid_), exitCode_(other.exitCode_) {
  // Without a PID the moved-from object's destructor stops nothing.
  other.pid_ = -1;
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    // The process held so far is ended first, which can take the default grace.
    Stop();
    pid_ = other.pid_;
    exitCode_ = other.exitCode_;
    other.pid_ = -1;
  }
  return *this;
}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::Reap(bool block) {
  // A PID already reaped may belong to another process by now, so it is not waited for again.
  if (pid_ < 0 || exitCode_) return true;
  int status = 0;
  pid_t result;
  do {
    result = waitpid(pid_, &status, block ? 0 : WNOHANG);
  } while (result < 0 && errno == EINTR);
  if (result == pid_) {
    exitCode_ = ExitCodeOf(status);
    return true;
  }
  if (result < 0) {  // not our child any more: nothing left to wait for
    exitCode_ = -1;
    return true;
  }
  return false;
}

bool ChildProcess::Running() { return pid_ >= 0 && !Reap(false); }

std::optional<int> ChildProcess::ExitCode() {
  if (pid_ < 0 || !Reap(false)) return std::nullopt;
  return exitCode_;
}

std::optional<int> ChildProcess::WaitFor(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (Running()) {
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return exitCode_;
}

void ChildProcess::Stop(std::chrono::milliseconds grace) {
  if (pid_ < 0 || !Running()) return;
  kill(pid_, SIGTERM);
  // Tests that there is an exit code, not its value: 0 counts as ended too.
  if (WaitFor(grace)) return;
  kill(pid_, SIGKILL);
  Reap(true);
}

CommandResult RunCommand(const LaunchOptions& options, std::chrono::milliseconds timeout) {
  int outPipe[2];
  int errPipe[2];
  if (pipe2(outPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (pipe2(errPipe, O_CLOEXEC) != 0) {
    close(outPipe[0]);
    close(outPipe[1]);
    throw std::runtime_error("pipe failed");
  }
  pid_t pid;
  try {
    pid = Spawn(options, outPipe[1], errPipe[1]);
  } catch (...) {
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
    throw;
  }
  close(outPipe[1]);
  close(errPipe[1]);
  fcntl(outPipe[0], F_SETFL, O_NONBLOCK);
  fcntl(errPipe[0], F_SETFL, O_NONBLOCK);

  CommandResult result;
  bool outOpen = true;
  bool errOpen = true;
  const auto deadline = Clock::now() + timeout;
  int status = 0;
  bool ended = false;
  while (!ended) {
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    // The 10 ms cap lets the loop look at the process and the deadline even when no output comes.
    poll(fds, 2, 10);
    if (outOpen) ReadAvailable(outPipe[0], result.out, outOpen);
    if (errOpen) ReadAvailable(errPipe[0], result.err, errOpen);
    const pid_t waited = waitpid(pid, &status, WNOHANG);
    if (waited == pid) {
      ended = true;
      result.exitCode = ExitCodeOf(status);
    } else if (Clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      // The exit code stays -1 here, whatever status the kill left.
      result.timedOut = true;
      ended = true;
    }
  }
  // Takes what was written between the last read and the end.
  if (outOpen) ReadAvailable(outPipe[0], result.out, outOpen);
  if (errOpen) ReadAvailable(errPipe[0], result.err, errOpen);
  close(outPipe[0]);
  close(errPipe[0]);
  return result;
}

}  // namespace ostrel::e2e
