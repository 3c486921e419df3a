#pragma once
// Test support: a copy of a program left running, its stdout read until a line shows up. Its waits
// keep to a time budget (ProgramBudget.h); a wait for a line that runs out of it fails the test
// with the last lines the program printed.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "app/testing/ProgramBudget.h"

namespace Dwimbles::Testing {

// A copy of the program left running: its stdout is read until a line shows up.
class RunningProgram {
 public:
  RunningProgram(const std::string& command) : command_(command) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string shell = "exec " + command;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDOUT_FILENO);
      close(fds[0]);
      close(fds[1]);
      execl("/bin/sh", "sh", "-c", shell.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    out_ = fds[0];
  }
  ~RunningProgram() {
    if (pid_ > 0 && exitCode_ == kRunning) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // Reads until the text has been printed; false when the program ends or `plain` (in an
  // unsanitised build) passes first, which fails the test.
  bool WaitFor(const std::string& text, std::chrono::seconds plain = std::chrono::seconds(60)) {
    const auto started = BudgetClock::now();
    const auto deadline = RunDeadline(plain);
    while (printed.find(text) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - BudgetClock::now());
      if (left.count() <= 0) {
        ReportOverBudget(command_, started, printed, text);
        return false;
      }
      pollfd p{out_, POLLIN, 0};
      const int ready = poll(&p, 1, static_cast<int>(left.count()));
      if (ready < 0 && errno == EINTR) continue;
      if (ready < 0) return false;
      if (ready == 0) continue;
      char buffer[4096];
      const ssize_t n = read(out_, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      printed.append(buffer, static_cast<size_t>(n));
    }
    return true;
  }
  void Signal(int signal) const { kill(pid_, signal); }
  // The exit code once it ends by itself, -1 when a signal ended it; -2 while it still runs after a
  // minute (in an unsanitised build).
  int Wait() {
    const auto deadline = RunDeadline(std::chrono::seconds(60));
    while (exitCode_ == kRunning) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        break;
      }
      if (BudgetClock::now() >= deadline) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return exitCode_;
  }

  std::string printed;

 private:
  static constexpr int kRunning = -2;
  std::string command_;
  pid_t pid_ = -1;
  int out_ = -1;
  int exitCode_ = kRunning;
};

}  // namespace Dwimbles::Testing
