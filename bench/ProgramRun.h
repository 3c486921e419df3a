#pragma once
// Runs the game's program (DWIMBLES_EXE) once as a player would start it, in a fresh data folder
// of its own, and reports what the run cost: its CPU time, its peak memory and what it printed.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace Bench {

struct ProgramRun {
  bool started = false;
  int exitCode = -1;
  double cpuSeconds = 0.0;  // user and system
  double peakMegabytes = 0.0;
  std::string output;
};

// Called every few milliseconds while the program runs, with its process id and the file its
// output goes to.
using Watch = std::function<void(pid_t pid, const std::string& outPath)>;

// `args` follow the program's name; "--data-dir <fresh folder>" is added, holding `settings` as
// its stored settings file when given. The environment is the bench's own, with SDL's drivers set
// to draw and play into nothing.
inline ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& settings = {},
                             const Watch& watch = {}) {
  ProgramRun run;
  std::string folder = (std::filesystem::temp_directory_path() / "dwimbles-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) return run;
  if (!settings.empty()) {
    std::filesystem::create_directories(folder + "/data");
    std::ofstream(folder + "/data/PlayerPrefs.json") << settings;
  }
  const std::string outPath = folder + "/out.txt";
  std::vector<std::string> all = {DWIMBLES_EXE, "--data-dir", folder + "/data"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error == 0) {
    run.started = true;
    int status = 0;
    rusage usage{};
    pid_t ended = 0;
    if (watch) {
      while ((ended = wait4(pid, &status, WNOHANG, &usage)) == 0) {
        watch(pid, outPath);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    } else {
      ended = wait4(pid, &status, 0, &usage);
    }
    if (ended == pid) {
      run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
      run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    }
    std::ifstream in(outPath);
    std::ostringstream text;
    text << in.rdbuf();
    run.output = text.str();
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return run;
}

// The auto-player's total moves from its closing line ("total: ..., N moves, ..."); -1 without one.
inline long TotalMoves(const std::string& output) {
  const size_t total = output.rfind("total: ");
  if (total == std::string::npos) return -1;
  const size_t moves = output.find(" moves", total);
  if (moves == std::string::npos) return -1;
  const size_t comma = output.rfind(", ", moves);
  if (comma == std::string::npos || comma < total) return -1;
  return std::strtol(output.c_str() + comma + 2, nullptr, 10);
}

}  // namespace Bench
