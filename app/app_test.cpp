// Runs the built dwimbles program as a player or a script would, and reads what it prints.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/testing/ProgramOutput.h"
#include "app/testing/RunningProgram.h"
#include "backend/offline/LocalSaveData.h"
#include "backend/offline/SaveFile.h"
#include "platform/engine/Application.h"
#include "platform/system/RecordJson.h"
#include "session/player/CollectibleProgress.h"
#include "session/player/LevelInfo.h"
#include "testing/saves/OlderSaveFiles.h"

namespace {

using Dwimbles::Testing::RunningProgram;
using Dwimbles::Testing::RunResult;

// The table rows of an auto-player run: the lines from the header up to the totals line.
std::vector<std::string> AutoPlayTable(const std::string& out) {
  std::vector<std::string> rows;
  std::istringstream lines(out);
  bool inTable = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("level ")) inTable = true;
    else if (line.starts_with("total: ")) break;
    else if (inTable) rows.push_back(line);
  }
  return rows;
}

class ProgramRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "dwimbles-app-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    GiveConsent();
  }
  void TearDown() override { std::filesystem::remove_all(dataDir); }

  // A player who accepted the first start's terms and privacy policy and saw the opening scene:
  // these runs test what comes after them.
  void GiveConsent() const {
    std::ofstream(std::filesystem::path(dataDir) / "PlayerPrefs.json") << "{\"policy\": 1, \"PlayIntroStory\": 1}";
  }

  // A new player on the same machine: an empty data folder, the first start's consent given.
  void StartOver() const {
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    GiveConsent();
  }

  // The same run for a new player prints the same table again.
  void ExpectTheSameTableAfresh(const std::string& args, const std::vector<std::string>& rows) const {
    StartOver();
    const RunResult second = Run(args);
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_EQ(AutoPlayTable(second.out), rows);
  }

  // A player past the first `levels` levels, played with unlimited lives: where the runs after it
  // start.
  void PlayPast(int32_t levels, int32_t frames = 400000) const {
    const RunResult before = Run("--headless --autoplay " + std::to_string(levels) + " --seed 7 --unlimited-lives --frames " +
                                 std::to_string(frames));
    ASSERT_EQ(before.exitCode, 0) << before.out;
  }

  // The run ended well with a table of `levels` rows, each a level won.
  static void ExpectAllWon(const RunResult& run, size_t levels) {
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> rows = AutoPlayTable(run.out);
    ASSERT_EQ(rows.size(), levels) << run.out;
    for (const std::string& row : rows) EXPECT_NE(row.find(" won "), std::string::npos) << row;
  }

  // Every analytics event the runs logged, one JSON line each.
  std::string Analytics() const {
    std::ifstream analytics(std::filesystem::path(dataDir) / "analytics.jsonl");
    return {std::istreambuf_iterator<char>(analytics), std::istreambuf_iterator<char>()};
  }

  // stdout, and stderr when asked, of one run; env is put before the command (VAR=value ...).
  RunResult Run(const std::string& args, bool withStderr = false, const std::string& env = "") const {
    const std::string command = env + " " + std::string(DWIMBLES_EXE) + " --data-dir '" + dataDir + "' " + args +
                                (withStderr ? " 2>&1" : " 2>/dev/null");
    return Dwimbles::Testing::RunToEnd(command);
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

// A new player goes from the loading screen straight into the first level.
TEST_F(ProgramRun, LongerHeadlessRunStartsTheSessionAndOpensTheFirstLevel) {
  const RunResult run = Run("--headless --frames 600");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  const auto appMain = run.out.find("scene loaded: AppMain (single)");
  const auto session = run.out.find("session started");
  const auto menu = run.out.find("scene loaded: MatchThree (single)");
  EXPECT_EQ(run.out.find("scene loaded: WorldMap (single)"), std::string::npos) << run.out;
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
  for (const char* args : {"--frames lots", "--frames -3", "--no-such-option", "--seed", "--frames 99999999999999999999",
                           "--frames 9223372036854775808", "--frames 12x", "--autoplay 3",
                           "--headless --autoplay 0", "--headless --autoplay 2 --autoplay-options win,draw",
                           "--headless --autoplay 2 --autoplay-mode fast", "--clock soon", "--clock +3w",
                           "--clock +d", "--autoplay-window", "--headless --autoplay 2 --autoplay-window"}) {
    const RunResult run = Run(args, true);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << args << ": " << run.out;
    EXPECT_EQ(run.out.rfind("dwimbles: ", 0), 0u) << run.out;
  }
}

std::vector<std::string> RunFoldersIn(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("dwimbles-run-", 0) == 0) found.push_back(entry.path().string());
  }
  return found;
}

// A quit signal is a quit request: the run ends with 0 after its quit step, which saves the stored
// settings and removes the run's temporary folder (a signal that kills the program leaves it).
TEST_F(ProgramRun, QuitSignalsEndTheRunThroughTheQuitStep) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const std::filesystem::path temp = dataDir + "/tmp-" + std::to_string(signal);
    const std::filesystem::path data = dataDir + "/data-" + std::to_string(signal);
    std::filesystem::create_directories(temp);
    RunningProgram game("env TMPDIR='" + temp.string() + "' " + std::string(DWIMBLES_EXE) + " --data-dir '" +
                        data.string() + "' --headless 2>/dev/null");
    ASSERT_TRUE(game.WaitFor("session started")) << game.printed;
    ASSERT_EQ(RunFoldersIn(temp).size(), 1u);
    game.Signal(signal);
    EXPECT_EQ(game.Wait(), 0) << "signal " << signal;
    EXPECT_TRUE(RunFoldersIn(temp).empty()) << "signal " << signal;
    EXPECT_TRUE(std::filesystem::exists(data / "PlayerPrefs.json")) << "signal " << signal;
  }
}

// One copy of the game per data folder: the second says so in one line and exits with 2.
TEST_F(ProgramRun, ASecondCopyOnTheSameDataFolderStops) {
  RunningProgram first(std::string(DWIMBLES_EXE) + " --data-dir '" + dataDir + "' --headless 2>/dev/null");
  ASSERT_TRUE(first.WaitFor("scene loaded: Splash")) << first.printed;
  const RunResult second = Run("--headless --frames 5", true);
  EXPECT_EQ(second.exitCode, 2);
  EXPECT_EQ(second.out.find('\n'), second.out.size() - 1) << second.out;
  EXPECT_EQ(second.out.rfind("dwimbles: --data-dir: cannot use folder " + dataDir, 0), 0u) << second.out;
  EXPECT_NE(second.out.find("another copy of the game"), std::string::npos) << second.out;
  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(), 0);
  // Once the first has ended the folder is free again.
  EXPECT_EQ(Run("--headless --frames 5").exitCode, 0);
}

// Started from another folder, with no data folder named, the program finds data/ beside itself.
TEST_F(ProgramRun, StartedFromAnotherFolderFindsItsData) {
  const std::filesystem::path elsewhere = dataDir + "/elsewhere";
  std::filesystem::create_directories(elsewhere);
  const RunResult run = Run("--headless --frames 600", true, "cd '" + elsewhere.string() + "' && env -u DW_DATA_ROOT");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("scene loaded: MatchThree (single)"), std::string::npos) << run.out;
  for (const char* missing : {"cannot be read", "not loaded", "No such", "not found"}) {
    EXPECT_EQ(run.out.find(missing), std::string::npos) << missing << ": " << run.out;
  }
}

// With the log switched off by the game (from AppMain on), a save that fails still says so on
// stderr, at every save.
TEST_F(ProgramRun, AFailedSaveIsReportedWithTheLogOff) {
  // A folder where the stored-settings file should be.
  std::filesystem::remove(dataDir + "/PlayerPrefs.json");
  std::filesystem::create_directories(dataDir + "/PlayerPrefs.json/inside");
  const RunResult run = Run("--headless --frames 600", true);
  const auto logOff = run.out.find("scene loaded: AppMain (single)");
  ASSERT_NE(logOff, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("[Error] Stored settings could not be saved", logOff), std::string::npos) << run.out;
}

TEST_F(ProgramRun, AutoPlayOfFiveLevelsPrintsOneRowEachAndTheSameTableAgain) {
  const std::string args = "--headless --autoplay 5 --seed 7 --frames 400000";
  const RunResult first = Run(args);
  ASSERT_EQ(first.exitCode, 0) << first.out;
  EXPECT_NE(first.out.find("End of AutoPlay"), std::string::npos) << first.out;
  const std::vector<std::string> rows = AutoPlayTable(first.out);
  ASSERT_EQ(rows.size(), 5u) << first.out;
  for (const std::string& row : rows) EXPECT_NE(row.find(" won "), std::string::npos) << row;

  ExpectTheSameTableAfresh(args, rows);
}

// A player back after twenty days meets the welcome-back gift first; the auto-player opens it,
// closes it on its rewards and plays on.
TEST_F(ProgramRun, AutoPlayPassesTheWelcomeBackGiftAfterALongAbsence) {
  const RunResult first = Run("--headless --autoplay 1 --seed 7");
  ASSERT_EQ(first.exitCode, 0) << first.out;
  const RunResult back = Run("--headless --autoplay 3 --seed 7 --clock +20d");
  ASSERT_EQ(back.exitCode, 0) << back.out;
  EXPECT_NE(back.out.find("End of AutoPlay"), std::string::npos) << back.out;
  EXPECT_EQ(AutoPlayTable(back.out).size(), 3u) << back.out;
  const std::string events = Analytics();
  EXPECT_NE(events.find("\"WelcomBack_Reward\""), std::string::npos);
  EXPECT_NE(events.find("\"Days\":\"20\""), std::string::npos);
}

// Past the daily bonus's unlock level, a day later: the bonus is due on the menu, the auto-player
// passes it and plays on.
TEST_F(ProgramRun, AutoPlayPassesTheDailyBonusDueOnTheMenu) {
  const RunResult first = Run("--headless --autoplay 6 --seed 7 --unlimited-lives --frames 400000");
  ASSERT_EQ(first.exitCode, 0) << first.out;
  const RunResult next = Run("--headless --autoplay 2 --seed 7 --unlimited-lives --frames 400000 --clock +2d --log-console", true);
  ASSERT_EQ(next.exitCode, 0) << next.out;
  EXPECT_NE(next.out.find("Showing popup=Harrowind.TQV.DailyBonusPopup"), std::string::npos) << "the bonus was not due";
  EXPECT_NE(next.out.find("popup dismiss Harrowind.TQV.DailyBonusPopup"), std::string::npos) << "the bonus was not passed";
  EXPECT_EQ(AutoPlayTable(next.out).size(), 2u) << next.out;
}

// Debug mode adds its menu and taps and changes nothing of the run itself.
TEST_F(ProgramRun, AutoPlayInDebugModeStillEndsItsRun) {
  const RunResult run = Run("--headless --autoplay 2 --debug --seed 7 --frames 400000");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("End of AutoPlay"), std::string::npos) << run.out;
  EXPECT_EQ(AutoPlayTable(run.out).size(), 2u) << run.out;
}

// The game's content with the profile and the gold cart unlocked from level 2: a copy of the data
// folder whose title constants say so.
std::string ContentUnlockingProfileAndGoldCart(const std::string& into) {
  const char* root = std::getenv("DW_DATA_ROOT");
  if (root == nullptr) return "";
  const std::filesystem::path copy = std::filesystem::path(into) / "content";
  std::filesystem::create_directories(into);
  std::filesystem::copy(root, copy, std::filesystem::copy_options::recursive);
  const std::filesystem::path constants = copy / "Tuning" / "json" / "TitleConstants.json";
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(std::ifstream(constants));
  json["UnlockProfile"] = 2;
  json["GoldCartUnlockLevel"] = 2;
  // A new player is inside the cool-down after a purchase otherwise.
  json["EnableGoldCartForAllUsers"] = true;
  std::ofstream(constants) << json.dump(2);
  return copy.string();
}

// Past the profile's and the gold cart's unlock levels the menu asks for a profile and offers the
// gold cart; the auto-player passes both and plays on.
TEST_F(ProgramRun, AutoPlayPassesTheProfilePromptAndTheGoldCart) {
  const std::string content = ContentUnlockingProfileAndGoldCart(dataDir + "-content");
  ASSERT_FALSE(content.empty());
  const RunResult run = Run("--headless --autoplay 3 --seed 7 --frames 400000 --log-console", true, "DW_DATA_ROOT='" + content + "'");
  std::filesystem::remove_all(dataDir + "-content");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  for (const std::string popup : {"Harrowind.TQV.PlayerProfilePopup", "Harrowind.TQV.GoldCartPopup"}) {
    EXPECT_NE(run.out.find("Showing popup=" + popup), std::string::npos) << popup << " was not shown";
    EXPECT_NE(run.out.find("popup dismiss " + popup), std::string::npos) << popup << " was not passed";
  }
  const std::vector<std::string> rows = AutoPlayTable(run.out);
  ASSERT_EQ(rows.size(), 3u) << run.out;
  for (const std::string& row : rows) EXPECT_NE(row.find(" won "), std::string::npos) << row;
}

// A play-out's result hangs on the board's own play, run on the fast-forwarding clock: the seed
// alone decides it.
TEST_F(ProgramRun, APlayOutGivesTheSameTableForTheSameSeed) {
  const std::string args = "--headless --autoplay 2 --autoplay-level Level0001 --autoplay-mode playout "
                           "--unlimited-lives --seed 3 --frames 400000";
  const RunResult first = Run(args);
  ASSERT_EQ(first.exitCode, 0) << first.out;
  const std::vector<std::string> rows = AutoPlayTable(first.out);
  ASSERT_EQ(rows.size(), 2u) << first.out;
  for (const std::string& row : rows) {
    EXPECT_TRUE(row.find(" won ") != std::string::npos || row.find(" lost ") != std::string::npos) << row;
  }

  ExpectTheSameTableAfresh(args, rows);
}

// The result and the moves of each row of a play-out's table.
struct PlayRow {
  std::string level;
  bool won = false;
  int32_t moves = 0;
};

std::vector<PlayRow> PlayRows(const std::string& out) {
  std::vector<PlayRow> rows;
  for (const std::string& line : AutoPlayTable(out)) {
    std::istringstream fields(line);
    PlayRow row;
    std::string seed, result, retries;
    fields >> row.level >> seed >> result >> retries >> row.moves;
    row.won = result == "won";
    rows.push_back(row);
  }
  return rows;
}

// Long fixed frames hold two of the auto-player's ticks now and then, so that it leaves the map
// before the level it plays is chosen again: the table still names the level the board played.
TEST_F(ProgramRun, LongFramesPlayAndNameTheOneLevelAskedFor) {
  const RunResult run = Run("--headless --autoplay 8 --autoplay-level Level0001 --autoplay-mode playout "
                            "--unlimited-lives --seed 1 --frame-step 0.1");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::vector<PlayRow> rows = PlayRows(run.out);
  ASSERT_EQ(rows.size(), 8u) << run.out;
  for (const PlayRow& row : rows) EXPECT_EQ(row.level, "Level0001") << run.out;
}

// A play-out skips the frames that only show things; what it plays must not hang on that. The
// same seeds over a window's 1/60 s frames give the same wins and about the same moves. Measured
// over 1,000 seeds of Level0001: a play takes 8.9 moves (spread 3.2), two seeds in three play the
// same moves both ways, and a seed's moves differ between the two with a spread of 0.86, so the
// mean difference over 24 seeds has a standard error near 0.18 moves. The limit, 0.8 moves, is
// between four and five of those: noise stays under it, while a step that changes the board's
// play (moves lost, cascades cut short) moves the mean by more. Every seed wins Level0001, so a
// loss is a fault.
TEST_F(ProgramRun, APlayOutPlaysAsTheWindowsFramesDo) {
  const std::string args = "--headless --autoplay 24 --autoplay-level Level0001 --autoplay-mode playout "
                           "--unlimited-lives --seed 1";
  const RunResult skipping = Run(args);
  ASSERT_EQ(skipping.exitCode, 0) << skipping.out;
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  GiveConsent();
  const RunResult window = Run(args + " --frame-step 0.0166667");
  ASSERT_EQ(window.exitCode, 0) << window.out;

  const std::vector<PlayRow> a = PlayRows(skipping.out);
  const std::vector<PlayRow> b = PlayRows(window.out);
  ASSERT_EQ(a.size(), 24u) << skipping.out;
  ASSERT_EQ(b.size(), 24u) << window.out;
  double movesA = 0.0, movesB = 0.0;
  int32_t wonA = 0, wonB = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    movesA += a[i].moves;
    movesB += b[i].moves;
    wonA += a[i].won ? 1 : 0;
    wonB += b[i].won ? 1 : 0;
  }
  EXPECT_EQ(wonA, 24) << skipping.out;
  EXPECT_EQ(wonB, 24) << window.out;
  EXPECT_NEAR(movesA / 24.0, movesB / 24.0, 0.8) << skipping.out << window.out;
}

// The auto-player in the window: every frame drawn, each 1/60 s on the virtual clock, and the same
// plays as a headless run of that step.
TEST_F(ProgramRun, AutoPlayInTheWindowPlaysAsAHeadlessRunOfItsStep) {
  const std::string args = "--autoplay 2 --autoplay-level Level0001 --autoplay-mode playout --unlimited-lives --seed 1";
  const RunResult window = Run("--autoplay-window " + args, false, "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(window.exitCode, 0) << window.out;
  const RunResult headless = Run("--headless --frame-step 0.0166667 " + args);
  ASSERT_EQ(headless.exitCode, 0) << headless.out;
  const std::vector<PlayRow> a = PlayRows(window.out);
  const std::vector<PlayRow> b = PlayRows(headless.out);
  ASSERT_EQ(a.size(), 2u) << window.out;
  ASSERT_EQ(b.size(), 2u) << headless.out;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].moves, b[i].moves) << window.out << headless.out;
    EXPECT_EQ(a[i].won, b[i].won) << window.out << headless.out;
  }
}

// Times `line` begins a line of `out`.
size_t LinesStartingWith(const std::string& out, const std::string& line) {
  size_t count = out.rfind(line, 0) == 0 ? 1 : 0;
  for (size_t at = out.find("\n" + line); at != std::string::npos; at = out.find("\n" + line, at + 1)) ++count;
  return count;
}

// Per deal of the board in a --log-console run: the cells the first move cleared, which hang on
// the dealt tiles alone.
std::vector<std::string> FirstMoveClears(const std::string& out) {
  std::vector<std::string> deals;
  std::istringstream lines(out);
  bool counting = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("[ MatchThreeBoard ] ApplyLoadedLevel") != std::string::npos) {
      deals.emplace_back();
      counting = true;
    } else if (counting && line.find("IncClearBlockCount") != std::string::npos) {
      deals.back() += line.substr(line.find(" : ")) + "\n";
    } else if (counting && !deals.back().empty() && line.find("State = ") != std::string::npos &&
               line.find("FadeBlocks") != std::string::npos) {
      counting = false;
    }
  }
  return deals;
}

// Plays of one level after the first restart it in place, without loading the map or the scene
// again, and each is dealt from its seed as a play loaded from the map is: the same tiles, the
// same first move, the same result. Later moves may differ, as code beside the board draws from
// the shared generator in step with frames, which fall otherwise after a restart.
TEST_F(ProgramRun, APlayOutOfOneLevelRestartsItInPlaceAndDealsEachSeedAsALoadedPlayDoes) {
  const std::string args =
      " --autoplay-level Level0001 --autoplay-mode playout --unlimited-lives --log-console --frames 400000";
  constexpr int32_t kPlays = 4;
  const RunResult run = Run("--headless --autoplay " + std::to_string(kPlays) + " --seed 11" + args, true);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::vector<PlayRow> rows = PlayRows(run.out);
  ASSERT_EQ(rows.size(), static_cast<size_t>(kPlays)) << run.out;
  EXPECT_EQ(LinesStartingWith(run.out, "scene loaded: MatchThree"), 1u);
  const std::vector<std::string> deals = FirstMoveClears(run.out);
  ASSERT_EQ(deals.size(), static_cast<size_t>(kPlays));
  for (int32_t k = 0; k < kPlays; ++k) {
    SCOPED_TRACE("seed " + std::to_string(11 + k));
    const RunResult loaded = Run("--headless --autoplay 1 --seed " + std::to_string(11 + k) + args, true);
    ASSERT_EQ(loaded.exitCode, 0);
    const std::vector<PlayRow> first = PlayRows(loaded.out);
    ASSERT_EQ(first.size(), 1u);
    if (k == 0) {
      EXPECT_EQ(LinesStartingWith(run.out, "scene loaded: WorldMap"), LinesStartingWith(loaded.out, "scene loaded: WorldMap"))
          << "the map was loaded again between the plays";
    }
    const std::vector<std::string> firstDeal = FirstMoveClears(loaded.out);
    ASSERT_EQ(firstDeal.size(), 1u);
    EXPECT_FALSE(firstDeal[0].empty());
    EXPECT_EQ(deals[k], firstDeal[0]);
    EXPECT_TRUE(rows[k].won);
    EXPECT_EQ(rows[k].won, first[0].won);
    if (k == 0) {
      EXPECT_EQ(rows[k].moves, first[0].moves);
    }
  }
}

// Lose alone loses some tries and wins the rest. A player two levels short of the one-time offer
// meets it on a given-up level: the auto-player turns it down, tries again through the try-again
// popup and plays on to the end of its levels.
TEST_F(ProgramRun, AutoPlayWithLoseAloneTurnsDownTheGivenUpLevelsOfferAndPlaysOn) {
  ASSERT_NO_FATAL_FAILURE(PlayPast(10));
  const RunResult run = Run("--headless --autoplay 3 --autoplay-options lose --seed 7 --frames 400000");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("End of AutoPlay"), std::string::npos) << run.out;
  const std::vector<std::string> rows = AutoPlayTable(run.out);
  ASSERT_EQ(rows.size(), 3u) << run.out;
  int32_t retries = 0;
  for (const std::string& row : rows) {
    EXPECT_NE(row.find(" won "), std::string::npos) << row;
    std::istringstream fields(row);
    std::string level, seed, result;
    int32_t tries = 0;
    fields >> level >> seed >> result >> tries;
    retries += tries;
  }
  EXPECT_GT(retries, 0) << run.out;
  const std::string events = Analytics();
  EXPECT_NE(events.find("\"Smart_Adaptive_Sale\""), std::string::npos) << "no offer was shown";
  EXPECT_NE(events.find("\"Smart_Adaptive_Sale_Close\""), std::string::npos) << "the offer was not turned down";
}

// A player past the collect-objective rail's unlock level, on a day its row is live: the rail
// counts the run's tiles and the auto-player passes its popups and plays every level.
TEST_F(ProgramRun, AutoPlayPlaysOnWithTheCollectObjectiveRailLive) {
  ASSERT_NO_FATAL_FAILURE(PlayPast(15));
  const RunResult run = Run("--headless --autoplay 5 --seed 7 --clock 2026-03-02T10:00:00Z --frames 400000");
  ASSERT_NO_FATAL_FAILURE(ExpectAllWon(run, 5));
  const std::string events = Analytics();
  EXPECT_NE(events.find("\"Rail_To_Moon_Collect\""), std::string::npos) << "the rail counted nothing";
}

// A player past the daily quests' unlock level, on a day whose plan holds a quest of won levels:
// the wins count into it, the quest finishes on the third, and the run ends well.
TEST_F(ProgramRun, AutoPlayPlaysOnWithTheDailyQuestsLive) {
  ASSERT_NO_FATAL_FAILURE(PlayPast(6));
  const RunResult run = Run("--headless --autoplay 3 --seed 7 --clock 2026-02-04T10:00:00Z --frames 400000");
  ASSERT_NO_FATAL_FAILURE(ExpectAllWon(run, 3));
  std::istringstream analytics(Analytics());
  std::string line;
  bool wins = false;
  while (std::getline(analytics, line))
    if (line.find("\"Daily_Quest_Task_Complete\"") != std::string::npos && line.find("\"win_levels\"") != std::string::npos)
      wins = line.find("\"skipped\":\"false\"") != std::string::npos;
  EXPECT_TRUE(wins) << "the wins were not counted";
}

// On a weekend of the weekend sale's row (Friday 8 January 2027, its weeks counted from a Friday)
// the sale runs; every arrival's schedule runs its live-event steps and the auto-player plays on.
TEST_F(ProgramRun, AutoPlayPlaysOnWithTheWeekendSaleLive) {
  ASSERT_NO_FATAL_FAILURE(PlayPast(15));
  const RunResult run = Run("--headless --autoplay 3 --seed 7 --clock 2027-01-08T10:00:00Z --frames 400000");
  ASSERT_NO_FATAL_FAILURE(ExpectAllWon(run, 3));
}

// Past the trophy rooms' unlock level on a day the first climb and the treasure hunt run: the first
// arrival shows their popups, the auto-player closes them without starting anything and plays on.
TEST_F(ProgramRun, AutoPlayPassesTheArrivalsEventPopupsWithTheTrophyRoomsLive) {
  ASSERT_NO_FATAL_FAILURE(PlayPast(15));
  const RunResult run = Run("--headless --autoplay 3 --seed 7 --clock 2027-01-05T10:00:00Z --frames 400000 --log-console", true);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("Showing popup=Harrowind.TQV.TrophyRoomEventInfoPopup"), std::string::npos) << "no trophy-room info";
  EXPECT_NE(run.out.find("popup dismiss Harrowind.TQV.TrophyRoomEventInfoPopup"), std::string::npos);
  const std::vector<std::string> rows = AutoPlayTable(run.out);
  ASSERT_EQ(rows.size(), 3u) << run.out;
  for (const std::string& row : rows) EXPECT_TRUE(row.starts_with("Level")) << "an event level was started: " << row;
}

// Past the villain tower's unlock level on a day of its period (15 January 2027): the arrivals'
// schedule runs with the tower live, any event popup it shows is closed, and the main levels play.
TEST_F(ProgramRun, AutoPlayPlaysItsMainLevelsWithTheTowerLive) {
  ASSERT_NO_FATAL_FAILURE(PlayPast(23, 800000));
  const RunResult run = Run("--headless --autoplay 3 --seed 7 --clock 2027-01-15T10:00:00Z --frames 400000 --log-console", true);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::vector<std::string> rows = AutoPlayTable(run.out);
  ASSERT_EQ(rows.size(), 3u) << run.out;
  for (const std::string& row : rows) EXPECT_TRUE(row.starts_with("Level")) << "an event level was started: " << row;
}

// A player whose coin pot is active: each win fills it and opens its fill popup after the win's
// banner; the auto-player passes the popups and the menu's pot widget and plays every level.
TEST_F(ProgramRun, AutoPlayPlaysOnWithTheCoinPotActive) {
  namespace Local = Harrowind::LocalFileService;
  const RunResult before = Run("--headless --autoplay 1 --seed 7 --frames 400000");
  ASSERT_EQ(before.exitCode, 0) << before.out;
  Engine::Application::SetPersistentDataPath(dataDir);
  const auto stored = Local::SaveFile::Load();
  ASSERT_TRUE(stored);
  auto account = System::FromJsonText<Local::SaveData>(*stored);
  const int64_t inThreeDays = std::chrono::duration_cast<std::chrono::seconds>(
                                  (std::chrono::system_clock::now() + std::chrono::hours(72)).time_since_epoch())
                                  .count();
  account.userData.Data["MagicPot"].Value = R"({"CurrentCoins": 0, "ExpirySecs": )" + std::to_string(inThreeDays) + "}";
  Local::SaveFile::Save(System::ToJsonText(account));

  const RunResult run = Run("--headless --autoplay 3 --seed 7 --frames 400000");
  ASSERT_NO_FATAL_FAILURE(ExpectAllWon(run, 3));
  const auto after = System::FromJsonText<Local::SaveData>(Local::SaveFile::Load().value_or("{}"));
  const auto pot = after.userData.Data.find("MagicPot");
  ASSERT_NE(pot, after.userData.Data.end());
  EXPECT_GT(nlohmann::json::parse(pot->second.Value).value("CurrentCoins", 0), 0) << pot->second.Value;
}

// A player whose account holds a first sticker of the first book: its new-sticker story is due on
// the menu; the auto-player passes it, the story is recorded as seen, and every level is played.
TEST_F(ProgramRun, AutoPlayPassesADueStickerStoryOnTheMenu) {
  namespace Local = Harrowind::LocalFileService;
  const RunResult before = Run("--headless --autoplay 1 --seed 7 --frames 400000");
  ASSERT_EQ(before.exitCode, 0) << before.out;
  Engine::Application::SetPersistentDataPath(dataDir);
  auto account = System::FromJsonText<Local::SaveData>(Local::SaveFile::Load().value_or("{}"));
  CollectibleProgress::BookProgress book;
  book.lastItem = "collection_1_acorn_cap";
  book.items["collection_1_acorn_cap"].tier = 0;
  account.userData.Data["collection_1"].Value = System::ToJsonText(book);
  Local::SaveFile::Save(System::ToJsonText(account));

  const RunResult run = Run("--headless --autoplay 2 --seed 7 --frames 400000");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(AutoPlayTable(run.out).size(), 2u) << run.out;
  const auto after = System::FromJsonText<Local::SaveData>(Local::SaveFile::Load().value_or("{}"));
  const auto stories = after.userData.Data.find("StoryProgress");
  ASSERT_NE(stories, after.userData.Data.end());
  EXPECT_NE(stories->second.Value.find("StickerNew_collection_1"), std::string::npos) << stories->second.Value;
}

// Offline, past the leaderboards' unlock level: the start-up's leaderboard requests fail, the
// events step and the schedule still complete, and the next level is played.
TEST_F(ProgramRun, AnOfflineStartUpPastTheLeaderboardsLevelCompletesAndPlaysOn) {
  ASSERT_NO_FATAL_FAILURE(PlayPast(19));
  const RunResult run = Run("--headless --autoplay 1 --seed 7 --frames 400000");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::vector<std::string> rows = AutoPlayTable(run.out);
  ASSERT_EQ(rows.size(), 1u) << run.out;
  EXPECT_EQ(rows[0].rfind("Level0020", 0), 0u) << rows[0];
}

// A data folder where an auto-player run reached the level cap (the build's 32 levels) in June
// 2024, before the end-game loop's schedule began: the next run's Play leads through the
// thank-you popup to the loop's info popup, whose close enters the loop, and the run plays loop
// levels in its habitat.
TEST_F(ProgramRun, AtTheLevelCapAnAutoPlayRunEntersTheLoopAndPlaysItsLevels) {
  const RunResult before = Run("--headless --autoplay 32 --seed 7 --unlimited-lives --frames 2000000 --clock 2024-06-03T10:00:00Z");
  ASSERT_EQ(before.exitCode, 0) << before.out;
  ASSERT_EQ(AutoPlayTable(before.out).size(), 32u) << before.out;
  const RunResult run = Run("--headless --autoplay 3 --seed 7 --frames 400000 --log-console", true);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("Showing popup=Harrowind.TQV.EndGameLoopInfoPopup"), std::string::npos) << "no loop info";
  EXPECT_NE(run.out.find("SwitchHabitat: EGL"), std::string::npos) << "the loop's habitat was not entered";
  ASSERT_EQ(AutoPlayTable(run.out).size(), 3u) << run.out;
  size_t loopWins = 0;
  for (size_t at = run.out.find("\"name\":\"EGL_level_complete\""); at != std::string::npos;
       at = run.out.find("\"name\":\"EGL_level_complete\"", at + 1))
    ++loopWins;
  EXPECT_EQ(loopWins, 3u) << "not every level played was one of the loop's";
}

// Each loss spends a life: the run stops where the next try needs one, and says so; with the
// offline account's grant of unlimited lives the same run plays on past that point.
TEST_F(ProgramRun, AnAutoPlayRunOutOfLivesStopsAndSaysSoUnlessLivesAreUnlimited) {
  const std::string args = " --seed 7 --autoplay-options win,lose --frames 2000000";
  const RunResult limited = Run("--headless --autoplay 30" + args);
  EXPECT_EQ(limited.exitCode, 1) << limited.out;
  EXPECT_NE(limited.out.find("AutoPlay stopped: out of lives"), std::string::npos) << limited.out;
  const std::vector<std::string> rows = AutoPlayTable(limited.out);
  ASSERT_FALSE(rows.empty()) << limited.out;
  ASSERT_LT(rows.size(), 30u) << limited.out;

  StartOver();
  const RunResult unlimited = Run("--headless --unlimited-lives --autoplay " + std::to_string(rows.size() + 1) + args);
  EXPECT_EQ(unlimited.exitCode, 0) << unlimited.out;
  EXPECT_EQ(unlimited.out.find("out of lives"), std::string::npos) << unlimited.out;
  EXPECT_EQ(AutoPlayTable(unlimited.out).size(), rows.size() + 1) << unlimited.out;
}

// A player of an earlier version, whose folder holds only the older save files: the program takes
// them over into the stored settings and the auto-player plays on; the older files stay as they were.
TEST_F(ProgramRun, AnOlderSaveIsTakenOverAndTheAutoPlayerPlaysOnIt) {
  namespace Older = Testing::OlderSaves;
  Engine::Application::SetPersistentDataPath(dataDir);
  Older::WriteSave("save.dat", Older::SevenLevelPlayer());
  const Older::Bytes older = Older::ReadFile("save.dat");
  const RunResult run = Run("--headless --autoplay 3 --seed 7 --frames 400000");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(AutoPlayTable(run.out).size(), 3u) << run.out;

  std::ifstream file(std::filesystem::path(dataDir) / "PlayerPrefs.json");
  const auto prefs = nlohmann::ordered_json::parse(file, nullptr, false);
  ASSERT_TRUE(prefs.is_object());
  EXPECT_EQ(prefs.value("GameDataVer", 0), 100);
  EXPECT_EQ(nlohmann::ordered_json::parse(prefs.value("sd", std::string("{}")))["c"], nlohmann::ordered_json::parse("[2, 3, -1, 4, 5]"));
  EXPECT_EQ(prefs.value("tr", std::string()), "receipt-7");
  EXPECT_EQ(Older::ReadFile("save.dat"), older);
}

// The older save's seven levels, coins, lives and hammers reach the offline account at the first
// start, once: the auto-player goes on at level 8 with the older coins, and a second start takes
// nothing over again.
TEST_F(ProgramRun, AnOlderSavesProgressReachesTheAccountOnce) {
  namespace Older = Testing::OlderSaves;
  using Harrowind::LocalFileService::SaveData;
  using Harrowind::LocalFileService::SaveFile;
  Engine::Application::SetPersistentDataPath(dataDir);
  Older::WriteSave("save.dat", Older::SevenLevelPlayer());  // 1,234 coins, 4 lives, 3 hammers
  const auto account = [] {
    const auto text = SaveFile::Load();
    return text ? System::FromJsonText<SaveData>(*text) : SaveData();
  };
  const auto hammers = [](const SaveData& saved) {
    int32_t uses = 0;
    for (const auto& item : saved.UserInventory)
      if (item.ItemClass == "HammerBooster") uses += item.RemainingUses.value_or(0);
    return uses;
  };
  const auto coinsOf = [](const std::string& row) {
    std::istringstream fields(row);
    std::string level, seed, result, retries, moves, seconds;
    int32_t coins = -1;
    fields >> level >> seed >> result >> retries >> moves >> seconds >> coins;
    return coins;
  };

  const RunResult first = Run("--headless --autoplay 1 --seed 7 --frames 400000");
  ASSERT_EQ(first.exitCode, 0) << first.out;
  const auto rows = AutoPlayTable(first.out);
  ASSERT_EQ(rows.size(), 1u) << first.out;
  EXPECT_TRUE(rows[0].starts_with("Level0008 ")) << rows[0];
  const SaveData taken = account();
  EXPECT_GE(coinsOf(rows[0]), 1234) << rows[0];
  EXPECT_EQ(taken.VirtualCurrency.at("CO"), coinsOf(rows[0]));  // the account is what the game played with
  EXPECT_GE(taken.VirtualCurrency.at("HE"), 4);
  EXPECT_EQ(hammers(taken), 3);
  ASSERT_TRUE(taken.userData.Data.contains("LevelProgress"));
  const auto levels = LevelInfo::ReadProgress(taken.userData.Data.at("LevelProgress").Value);
  ASSERT_TRUE(levels);
  for (const char* name : {"Level0001", "Level0004", "Level0007"}) EXPECT_GE(levels->at(name).NumTimesComplete, 1) << name;

  const RunResult second = Run("--headless --autoplay 1 --seed 7 --frames 400000");
  ASSERT_EQ(second.exitCode, 0) << second.out;
  const auto again = AutoPlayTable(second.out);
  ASSERT_EQ(again.size(), 1u) << second.out;
  EXPECT_FALSE(again[0].starts_with("Level0001 ")) << again[0];
  EXPECT_LT(coinsOf(again[0]), coinsOf(rows[0]) + 1234) << again[0];
  EXPECT_EQ(hammers(account()), 3);
}

// One level played again and again, whatever the progress: the next seed each time.
TEST_F(ProgramRun, AutoPlayOfOneLevelPlaysItAgainWithTheNextSeed) {
  const RunResult run = Run("--headless --autoplay 3 --autoplay-level Level0003 --seed 7 --frames 400000");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::vector<std::string> rows = AutoPlayTable(run.out);
  ASSERT_EQ(rows.size(), 3u) << run.out;
  for (size_t i = 0; i < rows.size(); ++i) {
    std::istringstream row(rows[i]);
    std::string level;
    int seed = 0;
    row >> level >> seed;
    EXPECT_EQ(level, "Level0003") << rows[i];
    EXPECT_EQ(seed, 7 + static_cast<int>(i)) << rows[i];
  }

  const RunResult unknown = Run("--headless --autoplay 1 --autoplay-level Level9999 --frames 400000");
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_NE(unknown.out.find("no level Level9999"), std::string::npos) << unknown.out;
}


// A play that never ends is given up once it has run past the limit: its row says so, the run
// stops there and exits with 1. The menu takes about 8 virtual seconds to come up and the first
// level 11 to win; a wait for a level that never starts is given up the same way.
TEST_F(ProgramRun, AnAutoPlayRunGivesUpOnALevelPlayedPastItsLimit) {
  const RunResult run = Run("--headless --autoplay 3 --seed 7 --autoplay-limit 9 --frames 400000");
  EXPECT_EQ(run.exitCode, 1) << run.out;
  const std::vector<std::string> rows = AutoPlayTable(run.out);
  ASSERT_EQ(rows.size(), 1u) << run.out;
  EXPECT_NE(rows[0].find("Level0001"), std::string::npos) << rows[0];
  EXPECT_NE(rows[0].find(" gave up "), std::string::npos) << rows[0];
  EXPECT_NE(run.out.find("AutoPlay gave up on Level0001: still playing after 9.0 s"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("AutoPlay did not end"), std::string::npos) << run.out;

  StartOver();
  const RunResult waiting = Run("--headless --autoplay 3 --seed 7 --autoplay-limit 5 --frames 400000");
  EXPECT_EQ(waiting.exitCode, 1) << waiting.out;
  EXPECT_TRUE(AutoPlayTable(waiting.out).empty()) << waiting.out;
  EXPECT_NE(waiting.out.find("AutoPlay gave up: no level started in 5.0 s"), std::string::npos) << waiting.out;

  for (const char* limit : {"0", "-3", "soon"}) {
    const RunResult bad = Run(std::string("--headless --autoplay 1 --autoplay-limit ") + limit, true);
    EXPECT_EQ(bad.exitCode, 2) << limit << ": " << bad.out;
  }
}

// The game's data beside the program, with the level list replaced by text that is no JSON.
std::filesystem::path DataWithUnreadableLevelList(const std::filesystem::path& where) {
  const std::filesystem::path source(std::getenv("DW_DATA_ROOT") != nullptr ? std::getenv("DW_DATA_ROOT") : "data");
  const std::filesystem::path copy = where / "game-data";
  std::filesystem::create_directories(copy / "Tuning" / "json");
  for (const auto& entry : std::filesystem::directory_iterator(source)) {
    if (entry.path().filename() != "Tuning") std::filesystem::create_symlink(entry.path(), copy / entry.path().filename());
  }
  for (const auto& entry : std::filesystem::directory_iterator(source / "Tuning" / "json")) {
    const std::filesystem::path target = copy / "Tuning" / "json" / entry.path().filename();
    if (entry.path().filename() == "LevelList.json") std::ofstream(target) << "{\"episodes\": [ {\"lvName\": ";
    else std::filesystem::create_symlink(entry.path(), target);
  }
  return copy;
}

// A run that could not play what it was asked, or could not keep what it played, fails.
TEST_F(ProgramRun, AnAutoPlayRunThatPlaysNothingOrCannotSaveExitsWithOne) {
  const std::filesystem::path data = DataWithUnreadableLevelList(dataDir);
  const RunResult unreadable = Run("--headless --autoplay 3 --unlimited-lives --autoplay-limit 120 --frames 400000", false,
                                   "env DW_DATA_ROOT='" + data.string() + "'");
  EXPECT_EQ(unreadable.exitCode, 1) << unreadable.out;
  EXPECT_TRUE(AutoPlayTable(unreadable.out).empty()) << unreadable.out;
  EXPECT_TRUE(unreadable.out.find("AutoPlay played no level of the 3 asked") != std::string::npos ||
              unreadable.out.find("AutoPlay gave up") != std::string::npos)
      << unreadable.out;

  // A player who has played before, on a disk that has filled up since: no file may grow past
  // 0 bytes, so every save fails, from the first one at start-up (the level, if one starts,
  // never ends unsaved).
  ASSERT_EQ(Run("--headless --autoplay 1 --seed 7 --frames 400000").exitCode, 0);
  const RunResult run = Run("--headless --autoplay 1 --seed 7 --autoplay-limit 60 --frames 400000", false,
                            "trap '' XFSZ; ulimit -f 0;");
  EXPECT_EQ(run.exitCode, 1) << run.out;
  EXPECT_LE(AutoPlayTable(run.out).size(), 1u) << run.out;
  EXPECT_TRUE(run.out.find(" saves failed\n") != std::string::npos || run.out.find(" save failed\n") != std::string::npos)
      << run.out;
}

// Runs that once crashed (a gift box ending its group through a freed cell object, or its trigger
// calling into the box once gone, Level0030) or
// never ended (tiles in Level0024 left falling for good behind a tile below its cell), each named
// by its board and seed; every one now ends with every level won and no sanitiser report.
struct KnownRun {
  const char* name;
  int32_t seed;
  // Levels played; with a level named, plays of that level alone.
  int32_t levels;
  const char* level = nullptr;
  // Levels won first in the same folder, with the same seed.
  int32_t wonBefore = 0;
};

class KnownAutoPlayRun : public ProgramRun, public ::testing::WithParamInterface<KnownRun> {};

TEST_P(KnownAutoPlayRun, EndsWithEveryLevelWon) {
  const KnownRun& known = GetParam();
  const std::string common = " --seed " + std::to_string(known.seed) +
                             " --autoplay-options win --unlimited-lives --autoplay-limit 600 --frames 4000000";
  if (known.wonBefore > 0) {
    const RunResult before = Run("--headless --autoplay " + std::to_string(known.wonBefore) + common);
    ASSERT_EQ(before.exitCode, 0) << before.out;
    ASSERT_EQ(AutoPlayTable(before.out).size(), static_cast<size_t>(known.wonBefore)) << before.out;
  }
  const std::string level = known.level != nullptr ? std::string(" --autoplay-level ") + known.level : "";
  const RunResult run = Run("--headless --autoplay " + std::to_string(known.levels) + level + common, true);
  EXPECT_EQ(run.exitCode, 0) << run.out;
  for (const char* report : {"runtime error:", "AddressSanitizer", "gave up", "AutoPlay did not end"})
    EXPECT_EQ(run.out.find(report), std::string::npos) << report;
  const std::vector<std::string> rows = AutoPlayTable(run.out);
  ASSERT_FALSE(rows.empty()) << run.out;
  for (const std::string& row : rows) EXPECT_NE(row.find(" won "), std::string::npos) << row;
}

INSTANTIATE_TEST_SUITE_P(Boards, KnownAutoPlayRun,
                         ::testing::Values(KnownRun{"Level0030Seed17", 17, 1, "Level0030"},
                                           KnownRun{"Level0024Seed12", 12, 1, "Level0024"},
                                           KnownRun{"Seed28After23Won", 28, 1, nullptr, 23},
                                           KnownRun{"FreshSeed5004", 5004, 40}, KnownRun{"FreshSeed5005", 5005, 40},
                                           KnownRun{"FreshSeed5011", 5011, 40}, KnownRun{"FreshSeed5047", 5047, 40},
                                           KnownRun{"FreshSeed5404", 5404, 40},
                                           KnownRun{"FreshSeed5414", 5414, 40}, KnownRun{"FreshSeed3011", 3011, 40},
                                           KnownRun{"FreshSeed2004", 2004, 40}, KnownRun{"FreshSeed5405", 5405, 40}),
                         [](const ::testing::TestParamInfo<KnownRun>& info) { return std::string(info.param.name); });

// The first level the auto-player plays from the menu: the one after the highest won.
std::string NextLevelPlayed(const RunResult& run) {
  const std::vector<std::string> rows = AutoPlayTable(run.out);
  if (rows.empty()) return {};
  std::istringstream row(rows.front());
  std::string level;
  row >> level;
  return level;
}

// Playing one level again and again is a test of that level, never of the player: the stored
// progress is the same after it.
TEST_F(ProgramRun, AutoPlayOfOneLevelLeavesTheStoredProgressAsItWas) {
  const RunResult won = Run("--headless --autoplay 3 --seed 7 --frames 400000");
  ASSERT_EQ(won.exitCode, 0) << won.out;
  ASSERT_EQ(AutoPlayTable(won.out).size(), 3u) << won.out;
  const RunResult again = Run("--headless --autoplay 1 --autoplay-level Level0001 --seed 7 --frames 400000");
  ASSERT_EQ(again.exitCode, 0) << again.out;
  ASSERT_EQ(NextLevelPlayed(again), "Level0001") << again.out;
  EXPECT_EQ(NextLevelPlayed(Run("--headless --autoplay 1 --seed 7 --frames 400000")), "Level0004");
}

// An account file that cannot be read, with nobody to answer the popup: the run ends at once with
// 1 and one line naming the file and what is wrong, and the file is kept aside, whole.
TEST_F(ProgramRun, AnUnreadableAccountFileEndsAHeadlessRunWithOneLine) {
  const std::filesystem::path account = std::filesystem::path(dataDir) / "userdata.dat";
  struct Case {
    const char* name;
    void (*spoil)(const std::filesystem::path&);
    const char* reason;
  };
  const Case cases[] = {
      {"cut", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1); },
       "does not decrypt"},
      {"a folder in its place",
       [](const std::filesystem::path& file) {
         std::filesystem::remove(file);
         std::filesystem::create_directories(file / "inside");
       },
       "is not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    ASSERT_EQ(Run("--headless --frames 600").exitCode, 0);
    ASSERT_TRUE(std::filesystem::is_regular_file(account));
    c.spoil(account);
    for (const char* args : {"--headless --frames 100000", "--headless --autoplay 1 --frames 400000"}) {
      SCOPED_TRACE(args);
      const RunResult run = Run(args, true);
      EXPECT_EQ(run.exitCode, 1) << run.out;
      const std::string line = "[Error] Offline account file '" + account.string() + "' cannot be read (it " + c.reason;
      const size_t at = run.out.find(line);
      ASSERT_NE(at, std::string::npos) << run.out;
      EXPECT_EQ(run.out.find(line, at + 1), std::string::npos) << run.out;
      EXPECT_EQ(run.out.find("scene loaded: WorldMap"), std::string::npos) << run.out;
      EXPECT_FALSE(std::filesystem::exists(account));
      size_t aside = 0;
      for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        aside += entry.path().extension() == ".old" ? 1 : 0;
      EXPECT_EQ(aside, 1u);
      // The next run finds nothing where the file was and the same spoilt file to put aside.
      std::filesystem::path kept;
      for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        if (entry.path().extension() == ".old") kept = entry.path();
      std::filesystem::rename(kept, account);
    }
  }
}

// The temporaries in a folder and its sub-folders.
std::vector<std::string> TemporariesIn(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.path().filename().string().find(".new-") != std::string::npos) found.push_back(entry.path().string());
  return found;
}

// Killed at random over and over while the auto-player plays: each start sweeps what the last
// kill left, so at most the temporary of the write in flight stands at any kill, the account is
// never put aside, and a run that ends by itself leaves none. About one kill in twenty lands in
// a write. Runs carry their progress on, so once every shipped level is won the folder starts
// afresh.
TEST_F(ProgramRun, RandomKillsOverTheAutoPlayerLeaveAtMostTheWriteInFlight) {
  const std::filesystem::path data = std::filesystem::path(dataDir) / "data";
  const std::filesystem::path temp = std::filesystem::path(dataDir) / "tmp";
  std::filesystem::create_directories(data);
  std::filesystem::create_directories(temp);
  std::mt19937 random(52);
  std::uniform_int_distribution<int> delay(0, 1000);
  const std::string command = "env TMPDIR='" + temp.string() + "' " + std::string(DWIMBLES_EXE) + " --data-dir '" + data.string() +
                              "' --headless --unlimited-lives --autoplay 200 --seed 7";
  // Each run's output, for a run that ended before its kill.
  const std::filesystem::path log = std::filesystem::path(dataDir) / "run.log";
  const auto lastRun = [&log] {
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
  };
  size_t inFlight = 0;
  for (int kill = 0; kill < 200; ++kill) {
    {
      RunningProgram game(command + " >'" + log.string() + "' 2>&1");
      std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
      game.Signal(SIGKILL);
      const int exitCode = game.Wait();
      if (exitCode != -1 && lastRun().find("AutoPlay played no level") != std::string::npos) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        continue;
      }
      EXPECT_EQ(exitCode, -1) << "kill " << kill << ", the run printed:\n" << lastRun();
    }
    const std::vector<std::string> left = TemporariesIn(data);
    EXPECT_LE(left.size(), 1u) << "kill " << kill << ": " << (left.empty() ? "" : left.front());
    inFlight += left.size();
    for (const auto& entry : std::filesystem::directory_iterator(data))
      EXPECT_NE(entry.path().extension(), ".old") << "kill " << kill << ": " << entry.path();
    if (HasFailure()) break;
  }
  std::filesystem::remove_all(temp);
  std::filesystem::create_directories(temp);
  // What a write killed half-way leaves, whether or not the last kill caught one.
  std::ofstream(data / "PlayerPrefs.json.new-Zq09xY") << "{\n\t\"half";
  std::ofstream(data / "userdata.dat.new-a1B2c3") << "half";
  RunningProgram game(command.substr(0, command.find(" --headless")) + " --headless --frames 600 >/dev/null 2>&1");
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_TRUE(TemporariesIn(data).empty());
  RecordProperty("kills_with_a_write_in_flight", static_cast<int>(inFlight));
}

}  // namespace
