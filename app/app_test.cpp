// Runs the built dwimbles program as a player or a script would, and reads what it prints.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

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

  // stdout, and stderr when asked, of one run; env is put before the command (VAR=value ...).
  RunResult Run(const std::string& args, bool withStderr = false, const std::string& env = "") const {
    const std::string command = env + " " + std::string(DWIMBLES_EXE) + " --data-dir '" + dataDir + "' " + args +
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

// Without a display and with no video driver asked for, SDL's video cannot start at all.
TEST_F(ProgramRun, WithoutADisplayTheWindowRunSaysSoAndKeepsGoing) {
  const RunResult run = Run("--frames 2", false, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("running headless in memory"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("scene loaded: Splash (single)"), std::string::npos) << run.out;
}

TEST_F(ProgramRun, LongerHeadlessRunStartsTheSessionAndOpensTheMenu) {
  const RunResult run = Run("--headless --frames 600");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  const auto appMain = run.out.find("scene loaded: AppMain (single)");
  const auto session = run.out.find("session started");
  const auto menu = run.out.find("scene loaded: MainMenu (single)");
  ASSERT_NE(appMain, std::string::npos) << run.out;
  ASSERT_NE(session, std::string::npos) << run.out;
  ASSERT_NE(menu, std::string::npos) << run.out;
  EXPECT_LT(appMain, session);
  EXPECT_LT(session, menu);
  // A first run finds no save and writes one in the current form.
  std::ifstream prefs(std::filesystem::path(dataDir) / "PlayerPrefs.json");
  const std::string stored((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
  EXPECT_NE(stored.find("\"GameDataVer\": 100"), std::string::npos) << stored;
}

struct SurfaceCloser {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// The number of distinct colours in a picture file, counting up to `enough`; 0 when unreadable.
int DistinctColours(const std::string& png, int enough, int& width, int& height) {
  const std::unique_ptr<SDL_Surface, SurfaceCloser> loaded(IMG_Load(png.c_str()));
  if (!loaded) return 0;
  const std::unique_ptr<SDL_Surface, SurfaceCloser> pixels(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!pixels) return 0;
  width = pixels->w;
  height = pixels->h;
  std::vector<Uint32> seen;
  for (int y = 0; y < pixels->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
    for (int x = 0; x < pixels->w; ++x) {
      if (std::find(seen.begin(), seen.end(), row[x]) != seen.end()) continue;
      seen.push_back(row[x]);
      if (static_cast<int>(seen.size()) >= enough) return enough;
    }
  }
  return static_cast<int>(seen.size());
}

// The first splash picture is on screen from about 0.1 s to 0.7 s of the run, and the pause after
// it is blank, so both runs stop inside it: 20 window frames take at least a third of a second in
// real time, and stay inside it unless frames take twice their time.
TEST_F(ProgramRun, ScreenshotShowsTheSplash) {
  struct Case {
    const char* mode;
    const char* args;
    const char* env;
  };
  const Case cases[] = {
      {"window", "--frames 20", "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy"},
      {"headless", "--headless --frames 30", "SDL_AUDIODRIVER=dummy"},
  };
  for (const Case& c : cases) {
    const std::string png = dataDir + "/" + c.mode + ".png";
    const RunResult run = Run(std::string(c.args) + " --screenshot '" + png + "'", true, c.env);
    EXPECT_EQ(run.exitCode, 0) << c.mode << ": " << run.out;
    // SDL's offscreen driver opens a window that no screen shows.
    if (std::string(c.mode) == "window") {
      EXPECT_NE(run.out.find("running headless in memory"), std::string::npos);
    }
    int width = 0;
    int height = 0;
    // The panel, its text and the blend between them.
    EXPECT_GE(DistinctColours(png, 3, width, height), 3) << c.mode << ": " << run.out;
    // The window may be shrunk to fit the display, keeping its portrait shape.
    EXPECT_GT(width, 0) << c.mode;
    EXPECT_NEAR(static_cast<double>(height) / std::max(width, 1), 960.0 / 540.0, 0.02) << c.mode;
  }
}

TEST_F(ProgramRun, ScreenshotIntoAMissingFolderFails) {
  const RunResult run = Run("--headless --frames 2 --screenshot '" + dataDir + "/no/such/folder/shot.png'", true);
  EXPECT_EQ(run.exitCode, 1) << run.out;
  EXPECT_NE(run.out.find("dwimbles: --screenshot"), std::string::npos) << run.out;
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
