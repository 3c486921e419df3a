/*
 * Checks that the shipped level files agree with their text sources, and that the source parser
 * builds or refuses a board as it should. The fixture tests walk the sources under the shipped
 * data root: one writes them afresh into a scratch folder by redirecting DW_DATA_ROOT and compares
 * the bytes, the other loads the shipped files and turns them back into the same bytes and JSON.
 * The remaining tests need no files: they hand the parser short inline texts and look at the level
 * or the exception that comes back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "matchthree/board/cells/BoardResources.h"
#include "testing/board/FakeLevelTuning.h"
#include "matchthree/board/levelgen/LevelSource.h"
#include "platform/system/AtomicFile.h"

namespace Harrowind::TQV::MatchThree {
namespace {

namespace fs = std::filesystem;

// A failed read is a non-fatal failure, since gtest's ASSERT macros can't be used in a function
// that returns a value; the caller goes on with whatever was read.
std::string ReadFile(const fs::path& path) {
  std::string bytes;
  EXPECT_TRUE(System::AtomicFile::Read(path.string(), bytes)) << path;
  return bytes;
}

std::vector<fs::path> Sources(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(root / "Levels" / "Source")) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  // Directory order is unspecified, and the writer test derives each level's number from its place
  // in this list.
  std::sort(files.begin(), files.end());
  return files;
}

class ShippedLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taken before a test body changes DW_DATA_ROOT, because TearDown puts this value back.
    shipped_ = BoardResources::DataRoot();
    // The process id and test name keep test runs in parallel processes out of each other's
    // folders.
    scratch_ = fs::temp_directory_path() / ("dw_levelgen_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(scratch_);
  }
  // Runs even after a fatal assertion has left the test body early, so the redirected root doesn't
  // leak into the next test.
  void TearDown() override {
    setenv("DW_DATA_ROOT", shipped_.c_str(), 1);
    fs::remove_all(scratch_);
  }
  fs::path shipped_;
  fs::path scratch_;
};

// The shipped files are exactly what the writer makes of their sources, so they cannot drift.
TEST_F(ShippedLevels, EqualTheWriterOutputOfTheirSources) {
  const auto sources = Sources(shipped_);
  // Without a lower bound, an empty source folder would let the loop pass with nothing compared.
  ASSERT_GE(sources.size(), 20u);
  // From here on the saves go to the scratch folder, while the expected bytes are still read
  // through shipped_.
  setenv("DW_DATA_ROOT", scratch_.c_str(), 1);
  for (size_t i = 0; i < sources.size(); ++i) {
    const std::string name = sources[i].stem().string();
    const std::string number = std::to_string(i + 1);
    // Names must run without a gap from 1, padded to four digits: index 0 gives Level0001 and
    // index 19 gives Level0020. A missing level therefore fails for every source after it.
    EXPECT_EQ(name, "Level" + std::string(4 - number.size(), '0') + number);
    const LevelData level = LevelSource::Parse(ReadFile(sources[i]), sources[i].filename().string());
    ASSERT_TRUE(level.SaveLevel(name));
    ASSERT_TRUE(level.SaveLevelJSON(name));
    for (const char* extension : {".bytes", ".json"}) {
      const fs::path relative = fs::path("Levels") / level.category / (name + extension);
      EXPECT_EQ(ReadFile(scratch_ / relative), ReadFile(shipped_ / relative)) << relative;
    }
  }
}

TEST_F(ShippedLevels, LoadValidateAndRoundTrip) {
  const FakeLevelTuning tuning;
  for (const auto& source : Sources(shipped_)) {
    const std::string name = source.stem().string();
    SCOPED_TRACE(name);
    const std::string bytes = ReadFile(shipped_ / "Levels/Episodes" / (name + ".bytes"));
    const std::string json = ReadFile(shipped_ / "Levels/Episodes" / (name + ".json"));

    LevelData fromBytes;
    bool loaded = false;
    // The callback writes to a local by reference and the result is asserted on the next line, so
    // the load has to finish before this call returns.
    fromBytes.LoadLevelAsync("Episodes/" + name, [&](bool ok, LevelData&) { loaded = ok; });
    ASSERT_TRUE(loaded);
    LevelData fromJson;
    fromJson.LoadJSON(json);

    // Both loads pass through the same checks, so the level read from JSON must also reproduce the
    // binary file, and the other way round.
    for (LevelData* level : {&fromBytes, &fromJson}) {
      const ByteList before = level->GetBytes();
      EXPECT_EQ(level->VerifyData(true, tuning), 0);
      // Verification must return 0 and also leave the level as it was, which the bytes taken
      // beforehand show.
      EXPECT_EQ(level->GetBytes(), before);
      const ByteList file = level->GetLevelBytes();
      EXPECT_EQ(std::string(file.begin(), file.end()), bytes);
      EXPECT_EQ(level->GetJSON().dump(2) + "\n", json);
      EXPECT_EQ(level->setting.levelType, ELevelType::Collect);
      EXPECT_GT(level->setting.limit, 0);
      EXPECT_FALSE(level->FetchTargetObjectivesIndex(tuning).empty());
      // Shipped boards stay within 9 by 9, a tighter bound than the 32 a side the parser accepts.
      EXPECT_LE(level->gridX(), 9);
      EXPECT_LE(level->gridY(), 9);
    }
  }
}

TEST(LevelSource, ReadsTheBoardPicture) {
  const LevelData level = LevelSource::Parse(R"(# a small board
limit 20
difficulty Hard
colors Red Blue Green
goal Blue 10
board
# . R
o . .
. . .
)",
                                             "test.txt");
  EXPECT_EQ(level.gridX(), 3);
  EXPECT_EQ(level.gridY(), 3);
  EXPECT_EQ(level.setting.difficulty, ELevelDifficulty::Hard);
  EXPECT_EQ(level.colorLevels, 3);
  // The picture's top row is the highest y: in three rows, the R ending the first line is at (2,
  // 2), and the o starting the second is at (0, 1).
  EXPECT_EQ(level.gridData.middle(2, 2).colorType, EColorType::Red);
  EXPECT_EQ(level.gridData.middle(1, 0).blockType, EBlockType::RegularTile);
  EXPECT_EQ(level.gridData.middle(0, 2).blockType, EBlockType::None);
  EXPECT_EQ(level.gridInfo.properties(0, 2).gTypes, (std::vector<EGridType>{EGridType::Wall}));
  EXPECT_EQ(level.gridInfo.properties(0, 1).gTypes, (std::vector<EGridType>{EGridType::Gap}));
  // Below a wall, and below nothing but holes, a cell spawns.
  EXPECT_EQ(level.gridInfo.properties(0, 0).gTypes, (std::vector<EGridType>{EGridType::Spawner}));
  EXPECT_EQ(level.gridInfo.properties(1, 2).gTypes, (std::vector<EGridType>{EGridType::Spawner}));
  // This cell has an open cell above it, so it gets no spawner.
  EXPECT_TRUE(level.gridInfo.properties(1, 1).gTypes.empty());

  const LevelData obstacles = LevelSource::Parse(R"(limit 20
colors Red Blue Green
goal Fence 2
board
. . .
. . .
piece Mid 0 1 Beehive 3 2x2
piece Child 2 1 LazyBedSlot 1 Red
piece Top 2 0 Ice 2
piece Cover 0 0 Rubble 2
fence 1 0 2 0
)",
                                                 "obstacles.txt");
  // After the kind come an optional number, colour and size; here 3 is the number, 2x2 the size,
  // and the colour left out reads as None.
  EXPECT_EQ(obstacles.gridData.middle(0, 1), PuzzlePiece(EBlockType::Beehive, 3, EColorType::None, ETagType::None, 2, 2));
  EXPECT_EQ(obstacles.gridData.GetBlock(EBlockLayer::Child, 2, 1).colorType, EColorType::Red);
  EXPECT_EQ(obstacles.gridData.GetBlock(EBlockLayer::Top, 2, 0).number, 2);
  // A Cover piece is looked up in the clouds list, not in a grid layer like the Mid, Child and Top
  // pieces.
  ASSERT_EQ(obstacles.cloudsData.cloudsBlocks.size(), 1u);
  EXPECT_EQ(obstacles.cloudsData.cloudsBlocks[0].piece.blockType, EBlockType::Rubble);
  EXPECT_EQ(obstacles.cloudsData.cloudsBlocks[0].x(), 0);
  EXPECT_EQ(obstacles.victoryConditions[0].piece.blockType, EBlockType::Fence);
  // One fence line makes two entries, and each must contain both cells it names.
  ASSERT_EQ(obstacles.fenceData.fenceBlocks.size(), 2u);
  const TileCoordinate left(1, 0), right(2, 0);
  for (const auto& cell : obstacles.fenceData.fenceBlocks) EXPECT_TRUE(cell->Contains(&right, &left));

  // A path: the head's mid piece and every cell's hidden piece carry the path's number.
  const LevelData hydrant = LevelSource::Parse(R"(limit 20
colors Red Blue Green
goal FireHydrant 1
board
. . .
. . .
piece Mid 0 0 FireHydrant 1
piece Hidden 0 0 FireHydrant
piece Hidden 1 0 WaterPipes
piece Hidden 1 1 WaterPipes
path 0 0 1 0 1 1
)",
                                               "hydrant.txt");
  // The path is found under 1, the number given to the head's Mid piece.
  const auto* cells = hydrant.pathblockData.Find(1);
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(*cells, (std::vector<Vector2Int>{{0, 0}, {1, 0}, {1, 1}}));
  EXPECT_EQ(hydrant.gridData.middle(0, 0).GetExtra(EExtraType::PathId, 0), 1);
  for (const Vector2Int& c : *cells) EXPECT_EQ(hydrant.gridData.hidden(c.x, c.y).GetExtra(EExtraType::PathId, 0), 1);

  const std::string hydrantBase = "limit 5\ncolors Red Blue Green\ngoal Red 3\nboard\n...\n...\n"
                                  "piece Mid 0 0 FireHydrant 1\n"
                                  "piece Hidden 0 0 FireHydrant\npiece Hidden 1 0 WaterPipes\npiece Hidden 2 1 WaterPipes\n";
  // In turn: (2, 0) has no Hidden piece, (0, 0) and (2, 1) are not neighbours, the path starts
  // away from the head, and a coordinate is left without its partner.
  for (const char* path : {"path 0 0 1 0 2 0\n", "path 0 0 2 1\n", "path 1 0 0 0\n", "path 0 0 1 0 1\n"})
    EXPECT_THROW(LevelSource::Parse(hydrantBase + path, "bad.txt"), std::runtime_error) << path;
  EXPECT_NO_THROW(LevelSource::Parse(hydrantBase + "path 0 0 1 0\n", "good.txt"));

  // Each text breaks one thing, in order: no limit, no colours, no goal, rows of unequal length,
  // an unknown colour, an unknown board character, a refused difficulty, a limit that isn't a
  // number, a piece off the board, a 3x1 piece at x = 1 running past a 3-wide board, a fence
  // between cells that don't touch, and an unknown goal.
  for (const char* bad :
       {"colors Red Blue Green\ngoal Red 3\nboard\n...\n", "limit 5\ngoal Red 3\nboard\n...\n",
        "limit 5\ncolors Red Blue Green\nboard\n...\n", "limit 5\ncolors Red Blue Green\ngoal Red 3\nboard\n..\n...\n",
        "limit 5\ncolors Mauve\ngoal Red 3\nboard\n...\n", "limit 5\ncolors Red Blue Green\ngoal Red 3\nboard\n.x.\n",
        "limit 5\ndifficulty Easy\ncolors Red Blue Green\ngoal Red 3\nboard\n...\n", "limit five\n",
        "limit 5\ncolors Red Blue Green\ngoal Red 3\nboard\n...\npiece Mid 3 0 Beehive\n",
        "limit 5\ncolors Red Blue Green\ngoal Red 3\nboard\n...\npiece Mid 1 0 Beehive 1 3x1\n",
        "limit 5\ncolors Red Blue Green\ngoal Red 3\nboard\n...\nfence 0 0 2 0\n",
        "limit 5\ncolors Red Blue Green\ngoal Nothing 3\nboard\n...\n"}) {
    EXPECT_THROW(LevelSource::Parse(bad, "bad.txt"), std::runtime_error) << bad;
  }
}

// What the game's board cannot hold is refused with one line saying why.
TEST(LevelSource, RefusesBoardsTheGameCannotHold) {
  const std::string head = "limit 20\ngoal Red 5\n";
  std::string wide = "board\n";
  for (int row = 0; row < 60; ++row) wide += std::string(60, '.') + "\n";
  struct Case {
    std::string source;
    const char* said;
  };
  // The size cases cover both sides too long and just one, 33 by 1. Red given twice counts as one
  // colour.
  const Case cases[] = {
      {head + "colors Red Blue Green\n" + wide, "at most 32 cells a side"},
      {head + "colors Red Blue Green\nboard\n" + std::string(33, '.') + "\n", "at most 32 cells a side"},
      {head + "colors Red Blue Green\nboard\n# # #\n# # #\n", "no cell that can hold a tile"},
      {head + "colors Red Blue Green\nboard\no o\n# #\n", "no cell that can hold a tile"},
      {head + "colors Red\nboard\n. . .\n. . .\n", "at least 2 colours; this one has 1"},
      {head + "colors Red Red\nboard\n. . .\n. . .\n", "at least 2 colours; this one has 1"},
  };
  for (const Case& c : cases) {
    try {
      LevelSource::Parse(c.source, "big.txt");
      // Reached only when nothing was thrown; the text is cut to 200 characters because the 60 by
      // 60 picture would flood the log.
      ADD_FAILURE() << "accepted:\n" << c.source.substr(0, 200);
    } catch (const std::runtime_error& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find(c.said), std::string::npos) << what;
      EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
  }
  // The limit itself, 32 cells, must still be accepted.
  const std::string most = "board\n" + std::string(32, '.') + "\n";
  EXPECT_NO_THROW(LevelSource::Parse(head + "colors Red Blue Green\n" + most, "most.txt"));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
