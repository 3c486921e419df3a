#pragma once
// Test support: a shell command run to its end, with its exit code and what it printed. A run past
// its time budget (ProgramBudget.h) is stopped, with all it started, and fails the test with the
// last lines it printed.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "app/testing/ProgramBudget.h"

namespace Dwimbles::Testing {

struct RunResult {
  int exitCode = -1;  // -1 when it could not start or did not exit by itself
  std::string out;
};

// Its stdout (stderr as the command sends it); `plain` is the budget in an unsanitised build.
inline RunResult RunToEnd(const std::string& command, std::chrono::seconds plain = std::chrono::seconds(180)) {
  RunResult result;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return result;
  const auto started = BudgetClock::now();
  const auto deadline = RunDeadline(plain);
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return result;
  }
  if (pid == 0) {
    // A group of its own, so that a stop reaches what the shell started.
    setpgid(0, 0);
    dup2(fds[1], STDOUT_FILENO);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  setpgid(pid, pid);
  close(fds[1]);
  bool overBudget = false;
  std::array<char, 4096> buffer{};
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - BudgetClock::now()).count();
    if (left <= 0) {
      overBudget = true;
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000)));
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    const ssize_t n = read(fds[0], buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    result.out.append(buffer.data(), static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  while (!overBudget) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return result;
    if (BudgetClock::now() >= deadline) {
      overBudget = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (overBudget) {
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
    ReportOverBudget(command, started, result.out);
    return result;
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace Dwimbles::Testing
