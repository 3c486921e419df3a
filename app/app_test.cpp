// Runs the built dwimbles program as a player or a script would, and reads what it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct RunResult {
  int exitCode = -1;
  std::string out;
};

class ProgramRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "dwimbles-app-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dataDir); }

  // stdout, and stderr when asked, of one run.
  RunResult Run(const std::string& args, bool withStderr = false) const {
    const std::string command = std::string(DWIMBLES_EXE) + " --data-dir '" + dataDir + "' " + args +
                                (withStderr ? " 2>&1" : " 2>/dev/null");
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }

  std::string dataDir;
};

TEST_F(ProgramRun, HeadlessRunShowsTheSplashAndReachesAppMain) {
  const RunResult run = Run("--headless --frames 300 --seed 7");
  EXPECT_EQ(run.exitCode, 0) << run.out;

  const auto splash = run.out.find("scene loaded: Splash (single)");
  const auto studio = run.out.find("splash picture shown: Harrowind Studio");
  const auto logo = run.out.find("splash picture shown: Dwimbles Thistlewick");
  const auto notice = run.out.find("splash picture shown: This game is free to play");
  const auto appMain = run.out.find("scene loaded: AppMain (single)");
  ASSERT_NE(splash, std::string::npos) << run.out;
  ASSERT_NE(appMain, std::string::npos) << run.out;
  ASSERT_NE(notice, std::string::npos) << run.out;
  EXPECT_LT(splash, studio);
  EXPECT_LT(studio, logo);
  EXPECT_LT(logo, notice);
  EXPECT_LT(notice, appMain);
}

TEST_F(ProgramRun, FrameBudgetEndsTheRunEarly) {
  const RunResult run = Run("--headless --frames 5");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("scene loaded: Splash (single)"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("AppMain"), std::string::npos) << run.out;
}

TEST_F(ProgramRun, WithoutAWindowItSaysSoAndRunsHeadless) {
  const RunResult run = Run("--frames 2");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("running headless"), std::string::npos) << run.out;
}

TEST_F(ProgramRun, BadOptionsExitWithTwoAndOneLine) {
  for (const char* args : {"--frames lots", "--frames -3", "--no-such-option", "--seed"}) {
    const RunResult run = Run(args, true);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << args << ": " << run.out;
    EXPECT_EQ(run.out.rfind("dwimbles: ", 0), 0u) << run.out;
  }
}

}  // namespace
