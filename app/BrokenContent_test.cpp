// A built-in file that cannot be read never leaves the game waiting. At start-up the run ends
// with a failing code and one line saying what could not be read (a window shows it first, and
// its button ends the program). In a level the player is told and taken back to the map, and a
// run with no one to read the message ends instead. A level the board cannot deal ends the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "app/testing/DataFolderOverlay.h"
#include "app/testing/GameStarts.h"
#include "app/testing/ConsentGiven.h"
#include "app/testing/TempDataFolder.h"
#include "backend/loader/SystemLoader.h"
#include "matchthree/board/levelgen/LevelSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelList.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "tutorial/data/TutorialManager.h"

namespace Dwimbles {
namespace {

namespace M3 = Harrowind::TQV::MatchThree;

// The lines the program itself wrote to stderr ("dwimbles: ...").
int32_t ProgramLines(const std::string& err) {
  // Splits the captured text into lines and counts those that begin with the prefix. Because rfind
  // is given position 0, a line with "dwimbles: " further along does not count, nor does other
  // output on stderr.
  std::istringstream in(err);
  int32_t lines = 0;
  for (std::string line; std::getline(in, line);) lines += line.rfind("dwimbles: ", 0) == 0 ? 1 : 0;
  return lines;
}

// Keeps the first half, rounded down: 101 bytes leave 50. A JSON document cut this way loses its
// closing brackets.
std::string Cut(const std::string& text) { return text.substr(0, text.size() / 2); }

// A level written by the level writer from its source, then changed as the writer would refuse.
std::string WrittenLevel(const std::string& source, const std::function<void(M3::LevelData&)>& change = {}) {
  // The source must parse as it stands, because the change is made on the parsed level and only
  // then turned into bytes. That way a level can be written that its source text could not
  // describe.
  M3::LevelData level = M3::LevelSource::Parse(source, "test.txt");
  if (change) change(level);
  const M3::ByteList bytes = level.GetLevelBytes();
  // Building the string from a range keeps zero bytes, where a C string would end at the first
  // one.
  return {bytes.begin(), bytes.end()};
}

// Gives every cell a blank middle piece and replaces its grid types with Wall alone, so no cell is
// left to hold a tile.
void AllWalls(M3::LevelData& level) {
  for (int32_t x = 0; x < level.gridX(); ++x) {
    for (int32_t y = 0; y < level.gridY(); ++y) {
      level.gridData.middle(x, y) = M3::PuzzlePiece::BlankPiece();
      level.gridInfo.properties(x, y).gTypes = {EGridType::Wall};
    }
  }
}

// Runs the game on an overlay of the data folder. A test first puts its spoiled file into the
// overlay and then calls Boot, which points the game at it.
class BrokenContent : public Testing::TempDataFolderTest {
 protected:
  BrokenContent() : TempDataFolderTest("dwimbles-broken") {}
  // Batch mode is a setting of the whole process, so it is switched off again for whichever test
  // runs next.
  ~BrokenContent() override { Engine::Application::SetBatchMode(false); }

  // The data path and the batch mode are set before the game starts, since the start already
  // depends on both.
  void Boot(bool batch) {
    Engine::Application::SetDataPath(data.path().string());
    Engine::Application::SetBatchMode(batch);
    // These starts are about broken content: they go to the map, not into the first level.
    Testing::StartTheGame(dataDir, true);
  }
  // Needs all of it at once: loading completed, the map scene loaded and the main menu fully
  // entered. Returns false if that does not happen within the limit.
  bool ToMenu() {
    return runtime.RunUntil(
        [] {
          const auto* menu = Harrowind::TQV::MainMenuPopup::Instance();
          return SystemLoader::IsCompleted() && Testing::SceneLoaded("WorldMap") && menu != nullptr && menu->isEntered;
        },
        4000);
  }
  // The road of the level-start popup into level 1.
  void EnterFirstLevel() {
    // A failure here returns from this helper only, and the caller carries on to its own wait.
    ASSERT_TRUE(Testing::LoadLevelAsFromTheMap(0));
  }
  // Searches anew on each call, so it gives null once the dialog is gone and no test holds a
  // pointer to a closed one across frames.
  static MessageBox* Box() { return Engine::Object::FindObjectOfType<MessageBox>(); }

  Engine::HeadlessRuntime runtime;
  // Takes the data path as it is when the fixture is built, before Boot replaces it with the
  // overlay's own.
  Testing::DataFolderOverlay data{Engine::Application::dataPath()};
};

// One way of spoiling a built-in file, shared by the start-up tests and the level tests.
struct Spoiled {
  // Becomes the end of the test's name, so it must be unique within its suite and use only
  // letters, digits and underscores.
  const char* name;
  const char* file;
  // The file's new body from the real one; none takes the file away.
  std::function<std::optional<std::string>(const std::string& real)> spoil;
  // What the one line says.
  const char* said;
};

std::string CaseName(const ::testing::TestParamInfo<Spoiled>& info) { return info.param.name; }
// GoogleTest finds this by its name and argument type; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const Spoiled& spoiled, std::ostream* out) { *out << spoiled.name; }

// The start-up and level tests have a class each because a parameter list is bound to its class,
// and the two run different lists.
class StartupWithBrokenFile : public BrokenContent, public ::testing::WithParamInterface<Spoiled> {};

TEST_P(StartupWithBrokenFile, EndsTheRunWithOneLineAndAFailingCode) {
  ASSERT_TRUE(data.ok());
  const Spoiled& c = GetParam();
  // Must come before Boot. A returned string, even an empty one, becomes the file's body, while an
  // empty optional takes the file away.
  data.Put(c.file, c.spoil(data.Real(c.file)));
  ::testing::internal::CaptureStderr();
  // Capturing has begun by now, so a line written during the start itself is counted too.
  Boot(true);
  const bool ended = runtime.RunUntil([] { return Engine::Application::quitRequested(); }, 3000);
  // Fetched before the first ASSERT, so that an early return does not leave stderr captured and
  // the failure message can show the text.
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(ended) << "start-up still waits; stderr:\n" << err;
  EXPECT_EQ(Engine::Application::exitCode(), 1);
  // The run has to end through the failure, not by completing the load and quitting afterwards.
  EXPECT_FALSE(SystemLoader::IsCompleted());
  EXPECT_EQ(ProgramLines(err), 1) << err;
  EXPECT_NE(err.find(c.said), std::string::npos) << err;
}

// A JSON file cut in half, one replaced by something that is not JSON, and one taken away. The
// last names the optional type in full, because only an empty optional removes the file.
INSTANTIATE_TEST_SUITE_P(
    Files, StartupWithBrokenFile,
    ::testing::Values(
        Spoiled{"CutLocalisation", "TextFiles/Localizationdata.json", [](const std::string& s) { return Cut(s); },
                "TextFiles/Localizationdata"},
        Spoiled{"GarbageCatalogue", "Addressables/catalog.json",
                [](const std::string&) { return std::string("\x8b\x1f garbage {"); }, "catalog.json"},
        Spoiled{"MissingCatalogue", "Addressables/catalog.json",
                [](const std::string&) { return std::optional<std::string>(); }, "catalog.json"}),
    CaseName);

TEST_F(BrokenContent, AWindowShowsWhyStartUpStoppedAndItsButtonEndsTheProgram) {
  ASSERT_TRUE(data.ok());
  data.Put("Addressables/catalog.json", std::string("not a catalogue"));
  ::testing::internal::CaptureStderr();
  Boot(false);
  // Waits for the text field as well as the dialog, because the next check reads it.
  ASSERT_TRUE(runtime.RunUntil([] { return Box() != nullptr && Box()->info; }, 3000));
  (void)::testing::internal::GetCapturedStderr();
  EXPECT_NE(Box()->info->text.find("catalog.json"), std::string::npos) << Box()->info->text;
  // Gives the program 30 frames in which it could end by itself while nobody presses anything.
  runtime.RunFrames(30);
  EXPECT_FALSE(Engine::Application::quitRequested());  // the player reads it first
  Box()->OnYesClick();
  ASSERT_TRUE(runtime.RunUntil([] { return Engine::Application::quitRequested(); }, 300));
  // Pressing the button does not turn the failure into a success: the code is still 1.
  EXPECT_EQ(Engine::Application::exitCode(), 1);
}

class LevelWithBrokenFile : public BrokenContent, public ::testing::WithParamInterface<Spoiled> {};

TEST_P(LevelWithBrokenFile, TellsThePlayerAndGoesBackToTheMap) {
  ASSERT_TRUE(data.ok());
  const Spoiled& c = GetParam();
  data.Put(c.file, c.spoil(data.Real(c.file)));
  Boot(false);
  // Start-up must get past these spoiled files and reach the map, so the trouble shows only once
  // the level is entered.
  ASSERT_TRUE(ToMenu());
  EnterFirstLevel();
  ASSERT_TRUE(runtime.RunUntil([] { return Box() != nullptr && Box()->info; }, 3000))
      << "no message; scene " << Engine::SceneManager::GetActiveScene().name();
  // The error dialog: its texts come from the localisation table, the file is named in the log.
  EXPECT_EQ(Box()->title->text, "Error") << Box()->info->text;
  Box()->OnCloseClick();
  // Both are required: the map has to be loaded and the dialog gone, so a message left standing
  // over the map fails.
  EXPECT_TRUE(runtime.RunUntil([] { return Testing::SceneLoaded("WorldMap") && Box() == nullptr; }, 3000))
      << "scene " << Engine::SceneManager::GetActiveScene().name();
  EXPECT_FALSE(Engine::Application::quitRequested());
}

// A single cell has no neighbour to swap with and no room for a match of three.
constexpr const char* kOneCell = "limit 20\ncolors Red Green Blue Yellow\ngoal Red 5\nboard\n.\n";
// A plain three by three board that parses; the cases below change it afterwards.
constexpr const char* kSmall = "limit 20\ncolors Red Green Blue Yellow\ngoal Red 5\nboard\n. . .\n. . .\n. . .\n";

// The first cases damage the level file itself, the next two spoil shared tables, and the last
// four are properly written levels that cannot be dealt or played.
INSTANTIATE_TEST_SUITE_P(
    Files, LevelWithBrokenFile,
    ::testing::Values(
        Spoiled{"CutLevel", "Levels/Episodes/Level0001.bytes", [](const std::string& s) { return Cut(s); }, "Level0001"},
        Spoiled{"EmptyLevel", "Levels/Episodes/Level0001.bytes", [](const std::string&) { return std::string(); },
                "Level0001"},
        Spoiled{"GarbageLevel", "Levels/Episodes/Level0001.bytes",
                [](const std::string&) { return std::string(300, '\x5a'); }, "Level0001"},
        Spoiled{"MissingLevel", "Levels/Episodes/Level0001.bytes",
                [](const std::string&) { return std::optional<std::string>(); }, "Level0001"},
        Spoiled{"CutBlockCatalogue", "Blocks/BlockCatalogue.json", [](const std::string& s) { return Cut(s); },
                "BlockCatalogue"},
        Spoiled{"GarbageTileSheet", "Sheets/TQV-DataSheets - TileData.csv",
                [](const std::string&) { return std::string("aGVsbG8gd29ybGQ,Zm9v\nYmFy,YmF6\n"); }, "TileData"},
        Spoiled{"OneCellLevel", "Levels/Episodes/Level0001.bytes",
                [](const std::string&) { return WrittenLevel(kOneCell); }, "Level0001"},
        Spoiled{"WallsOnlyLevel", "Levels/Episodes/Level0001.bytes",
                [](const std::string&) { return WrittenLevel(kSmall, AllWalls); }, "Level0001"},
        Spoiled{"OneColourLevel", "Levels/Episodes/Level0001.bytes",
                [](const std::string&) {
                  // The source names four colours; cutting the rates to one entry leaves a single
                  // one to deal.
                  return WrittenLevel(kSmall, [](M3::LevelData& level) { level.rates.resize(1); });
                },
                "Level0001"},
        Spoiled{"SixtyCellsASide", "Levels/Episodes/Level0001.bytes",
                [](const std::string&) {
                  // Grows the three by three board to 3600 cells after parsing.
                  return WrittenLevel(kSmall, [](M3::LevelData& level) { level.Reset(60, 60); });
                },
                "Level0001"}),
    CaseName);

TEST_F(BrokenContent, ABatchRunEndsOnABrokenLevelWithOneLine) {
  ASSERT_TRUE(data.ok());
  data.Put("Levels/Episodes/Level0001.bytes", std::string(300, '\x5a'));
  Boot(true);
  // Reached before capturing starts, so only lines written from the level's entry onwards are
  // counted.
  ASSERT_TRUE(ToMenu());
  ::testing::internal::CaptureStderr();
  EnterFirstLevel();
  const bool ended = runtime.RunUntil([] { return Engine::Application::quitRequested(); }, 3000);
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(ended) << "the run still waits; stderr:\n" << err;
  EXPECT_EQ(Engine::Application::exitCode(), 1);
  // Exactly one: a fault reported again by a second layer would fail here.
  EXPECT_EQ(ProgramLines(err), 1) << err;
  EXPECT_NE(err.find("Level0001"), std::string::npos) << err;
}

}  // namespace
}  // namespace Dwimbles
