/*
 * Checks the stored forms of a level against each other and against fixed byte positions: the
 * scrambling, the plain bytes, the packed level file, the JSON text and the files on disk. Most
 * expectations compare a level written again after loading, so a field lost on the way shows up as
 * a difference in the output. The malformed inputs are made by patching or cutting the output of
 * the writer, which ties them to its exact layout. The disk tests redirect DW_DATA_ROOT to a
 * temporary folder for as long as they run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "testing/board/BoardLogCapture.h"
#include "matchthree/board/level/ByteCrypt.h"
#include "matchthree/board/level/LevelData.h"

namespace Harrowind::TQV::MatchThree {
namespace {

PuzzlePiece Tile(EColorType color) { return PuzzlePiece(EBlockType::RegularTile, 0, color, ETagType::None, 0, 0); }

// Offsets of the serialised level with no randoms, goals or rates before them.
constexpr size_t kSettingStart = 2;
// Gives 28: two leading bytes, the 25-byte setting and one byte with the piece size. The second
// leading byte states the setting's length.
constexpr size_t kRecordsStart = 2 + 25 + 1;

LevelData EmptyLevel(int32_t width, int32_t height) {
  LevelData level;
  level.Reset(width, height);
  return level;
}

// A level with something in every part of the file. Its empty cells hold blank pieces, as the
// JSON form reads them (it cannot tell them from zero pieces).
LevelData RichLevel() {
  // Shared by the round-trip and malformed-file tests. A new part of the level format needs a
  // non-default value here, or those tests cannot notice that it gets lost.
  LevelData level = EmptyLevel(3, 2);
  for (PieceGrid* grid : level.gridData.BlocksArray()) {
    for (int32_t y = 0; y < 2; ++y) {
      for (int32_t x = 0; x < 3; ++x) (*grid)(x, y) = PuzzlePiece::BlankPiece();
    }
  }
  // BossAttack is needed for bossType to survive the JSON form, which leaves the boss out for
  // other level types. It is also one of the two types that the readers do not turn into Collect.
  level.setting.levelType = ELevelType::BossAttack;
  level.setting.bossType = EBossType::Grimpaw;
  level.setting.limitType = ELimitType::MoveLimit;
  level.setting.victoryType = EVictoryType::TileClear;
  level.setting.difficulty = ELevelDifficulty::Hard;
  level.setting.taskScene = 4;
  level.setting.perMove = 2;
  level.setting.limit = 27;
  level.setting.version = 3;
  level.setting.extPowChargeRatio = 1.5f;
  level.PuzzleRandoms.push_back({PuzzlePiece(EBlockType::Nut, 2, EColorType::None, ETagType::None, 0, 0), 3});
  PuzzlePiece goal = Tile(EColorType::Purple);
  // Zero extras are also what the byte reader leaves in a goal, since it clears the slot that
  // carried the count. The count of 1200 is too large for one byte and so depends on that slot.
  goal.PutExtra(0, 0, 0, 0);
  level.victoryConditions.push_back({goal, 1200});
  level.ResetRates();
  // Makes one rate differ from the reset values, so that limits and max are seen to travel with
  // their own entry.
  level.rates[1].limits = 40;
  level.rates[1].max = 4;
  level.gridData.PutBlock(EBlockLayer::Mid, 0, 0, Tile(EColorType::Red));
  level.gridData.PutBlock(EBlockLayer::Back, 2, 1,
                          PuzzlePiece(EBlockType::Rubble, 2, EColorType::None, ETagType::None, 0, 0));
  PuzzlePiece planer(EBlockType::WoodPlaner, 1, EColorType::None, ETagType::Rightward, 2, 1);
  // The id matches the key 3 under which the path is added to pathblockData below.
  planer.PutExtra(EExtraType::PathId, 3);
  level.gridData.PutBlock(EBlockLayer::Top, 1, 1, planer);
  level.gridInfo.properties(0, 1).gTypes = {EGridType::Spawner};
  // Deliberately listed with Gap before Wall: reading the level back gives Wall first, so the
  // order within a cell is not kept.
  level.gridInfo.properties(2, 0).gTypes = {EGridType::Gap, EGridType::Wall};
  const PuzzlePiece fence(EBlockType::Fence, 0, EColorType::None, ETagType::Vertical, 0, 0);
  auto a = std::make_shared<FenceBlock>(0, 0);
  a->Add(FenceLine(FenceNode(0, 0, fence), FenceNode(1, 0, fence)));
  auto b = std::make_shared<FenceBlock>(1, 0);
  b->Add(FenceLine(FenceNode(0, 0, fence), FenceNode(1, 0, fence)));
  level.fenceData.fenceBlocks = {a, b};
  level.cloudsData.cloudsBlocks.emplace_back(
      2, 0, PuzzlePiece(EBlockType::Clouds, 1, EColorType::None, ETagType::None, 0, 0));
  level.pathblockData.Add(3, {{1, 1}, {2, 1}});
  level.category = "Bonus";
  return level;
}

std::string JsonText(const LevelData& level) { return level.GetJSON().dump(); }

// The expected values fix the pattern: with q as a quarter of the length, rounded down, every
// second byte below q changes places with the byte q further on. Eight bytes give q = 2 and swap 0
// with 2; sixteen give q = 4 and swap 0 with 4 and 2 with 6. Three bytes give q = 0 and stay as
// they are.
TEST(ByteCrypt, SwapsTheFirstQuarter) {
  std::vector<uint8_t> three{1, 2, 3};
  EXPECT_EQ(ByteCrypt::Instance().Encrypt(three), (std::vector<uint8_t>{1, 2, 3}));
  std::vector<uint8_t> eight{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
  EXPECT_EQ(ByteCrypt::Instance().Encrypt(eight), (std::vector<uint8_t>{'C', 'B', 'A', 'D', 'E', 'F', 'G', 'H'}));
  std::vector<uint8_t> sixteen(16);
  for (size_t i = 0; i < sixteen.size(); ++i) sixteen[i] = static_cast<uint8_t>(i);
  std::vector<uint8_t> expected = sixteen;
  std::swap(expected[0], expected[4]);
  std::swap(expected[2], expected[6]);
  EXPECT_EQ(ByteCrypt::Instance().Encrypt(sixteen), expected);
  // Covers the empty input and lengths that do not divide by four. The results of the calls are
  // ignored because both work on the vector in place.
  for (size_t n : {0u, 4u, 7u, 9u, 31u, 100u, 1001u}) {
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
    const std::vector<uint8_t> original = bytes;
    ByteCrypt::Instance().Encrypt(bytes);
    ByteCrypt::Instance().Decrypt(bytes);
    EXPECT_EQ(bytes, original) << n;
  }
}

TEST(LevelBytes, EmptyOneByOneLevel) {
  const ByteList bytes = EmptyLevel(1, 1).GetBytes();
  // The sum is 28 bytes up to the lists, 9 for the three empty lists and the grid shape, 5 layers
  // of one 15-byte piece, and the 19 bytes checked at the end: 28 + 9 + 75 + 19 = 131.
  ASSERT_EQ(bytes.size(), 131u);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[1], 25);
  EXPECT_EQ(bytes[kRecordsStart - 1], 15);
  // Each list starts with its record size and count: 16 and 0 for randoms, 16 and 0 for goals, 35
  // and 0 for rates. Then come 5 layers and a grid of 1 by 1.
  EXPECT_EQ(ByteList(bytes.begin() + kRecordsStart, bytes.begin() + kRecordsStart + 9),
            (ByteList{16, 0, 16, 0, 35, 0, 5, 1, 1}));
  // Three empty blocks, the grid-info shape and length, and one cell without grid types.
  EXPECT_EQ(ByteList(bytes.end() - 19, bytes.end()),
            (ByteList{2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}));
}

TEST(LevelBytes, GoalAndRateRecords) {
  LevelData level = EmptyLevel(1, 1);
  level.victoryConditions.push_back({Tile(EColorType::Blue), 300});
  PuzzleRate plain;
  plain.piece = Tile(EColorType::Red);
  plain.rate = 3;
  plain.limits = -1;
  PuzzleRate sub;
  sub.piece = PuzzlePiece(EBlockType::MysteryFlower, 1, EColorType::None, ETagType::None, 0, 0);
  // Occupies the extra slot, so the writer cannot put the 16-bit limit there and has just the
  // single limits byte left.
  sub.piece.PutExtra(2, 16, 1, 0);
  sub.limits = 300;
  level.rates = {plain, sub};
  const ByteList bytes = level.GetBytes();
  // Skips the size and count of the empty random list and those of the goal list, which puts the
  // goal at byte 32. The rate follows at 50, after the 16-byte goal and two more header bytes.
  const size_t goal = kRecordsStart + 2 + 2;
  // 300 is 1 * 256 + 44, so the trailing byte holds 44 while bytes 12 and 13 hold the whole
  // number, low byte first.
  EXPECT_EQ(bytes[goal + 15], 44);
  EXPECT_EQ(bytes[goal + 11], 1);
  EXPECT_EQ(bytes[goal + 12] | (bytes[goal + 13] << 8), 300);
  const size_t rate = goal + 16 + 2;
  EXPECT_EQ(ByteList(bytes.begin() + static_cast<long>(rate) + 11, bytes.begin() + static_cast<long>(rate) + 14),
            (ByteList{1, 255, 255}));
  EXPECT_EQ(bytes[rate + 15], 3);

  LevelData back;
  ASSERT_TRUE(back.LoadBytes(bytes));
  EXPECT_EQ(back.victoryConditions[0].numValue, 300);
  EXPECT_EQ(back.victoryConditions[0].piece.extra, (ExtraBytes{0, 0, 0, 0}));
  EXPECT_EQ(back.rates[0].limits, -1);
  EXPECT_EQ(back.rates[0].rate, 3);
  EXPECT_FALSE(back.rates[0].prime);
  // With the extra slot taken, 300 comes back as its low byte 44, and the piece keeps its own
  // extras in return.
  EXPECT_EQ(back.rates[1].limits, 44);
  EXPECT_EQ(back.rates[1].piece.extra, (ExtraBytes{2, 16, 1, 0}));
  // Red is the one regular tile among the rates. Neither the blue goal nor the flower counts.
  EXPECT_EQ(back.colorLevels, 1);
}

// The two forms differ on purpose here. Both turn types other than Collect and BossAttack into
// Collect, but only the byte form reads Easy as Medium and drops tempExtraValue; the JSON form
// stores the difficulty by name and keeps the extra value.
TEST(LevelBytes, SettingRulesOfTheReader) {
  struct Case {
    ELevelType stored;
    ELevelDifficulty difficulty;
    ELevelType readType;
    ELevelDifficulty readDifficulty;
  };
  for (const Case& c :
       {Case{ELevelType::ScoreAttack, ELevelDifficulty::Easy, ELevelType::Collect, ELevelDifficulty::Medium},
        Case{ELevelType::Feed, ELevelDifficulty::VeryHard, ELevelType::Collect, ELevelDifficulty::VeryHard},
        Case{ELevelType::BossAttack, ELevelDifficulty::Hard, ELevelType::BossAttack, ELevelDifficulty::Hard}}) {
    LevelData level = EmptyLevel(1, 1);
    level.setting.levelType = c.stored;
    level.setting.difficulty = c.difficulty;
    level.setting.tempExtraValue = 9;
    LevelData back;
    ASSERT_TRUE(back.LoadBytes(level.GetBytes()));
    EXPECT_EQ(back.setting.levelType, c.readType);
    EXPECT_EQ(back.setting.difficulty, c.readDifficulty);
    EXPECT_EQ(back.setting.tempExtraValue, 0);
    LevelData fromJson;
    fromJson.LoadJSON(JsonText(level));
    EXPECT_EQ(fromJson.setting.levelType, c.readType);
    EXPECT_EQ(fromJson.setting.difficulty, c.difficulty);
    EXPECT_EQ(fromJson.setting.tempExtraValue, 9);
  }
}

TEST(LevelBytes, RoundTripsThroughBothForms) {
  const LevelData level = RichLevel();
  const ByteList file = level.GetLevelBytes();
  LevelData fromBytes;
  // Set by hand before the bytes are loaded, whereas the JSON form below brings the category back
  // itself.
  fromBytes.category = "Bonus";
  ASSERT_TRUE(fromBytes.LoadLevelBytes(file));
  // Comparing the rewritten bytes checks the stored parts in one go, even where the level in
  // memory differs, as with the order of the grid types below.
  EXPECT_EQ(fromBytes.GetBytes(), level.GetBytes());
  EXPECT_EQ(fromBytes.GetLevelBytes(), file);
  EXPECT_EQ(fromBytes.setting.extPowChargeRatio, 1.5f);
  EXPECT_EQ(fromBytes.gridData.foreground(1, 1).GetExtra(EExtraType::PathId, 0), 3);
  ASSERT_EQ(fromBytes.fenceData.fenceBlocks.size(), 2u);
  EXPECT_EQ(fromBytes.gridInfo.properties(2, 0).gTypes, (std::vector<EGridType>{EGridType::Wall, EGridType::Gap}));

  LevelData fromJson;
  fromJson.LoadJSON(JsonText(level));
  EXPECT_EQ(JsonText(fromJson), JsonText(level));
  EXPECT_EQ(fromJson.category, "Bonus");
  EXPECT_EQ(fromJson.colorLevels, 6);
  EXPECT_EQ(fromJson.GetBytes(), level.GetBytes());
  // The link from a fence line back to its block is not owning, so the reader has to set it again,
  // and to a block that is still alive.
  EXPECT_FALSE(fromJson.fenceData.fenceBlocks[0]->list[0].Item2.parent.expired());
}

// Values that do not fit their field must raise an error instead of being cut: 256 is too much for
// the one-byte width and the one-byte rate count, and 40000 is above the 16-bit maximum of 32767.
TEST(LevelBytes, LimitsOfTheWriter) {
  LevelData tooWide = EmptyLevel(256, 1);
  EXPECT_THROW(tooWide.GetBytes(), std::length_error);
  LevelData bigGoal = EmptyLevel(1, 1);
  bigGoal.victoryConditions.push_back({Tile(EColorType::Red), 40000});
  EXPECT_THROW(bigGoal.GetBytes(), std::length_error);
  LevelData manyRates = EmptyLevel(1, 1);
  manyRates.rates.resize(256);
  EXPECT_THROW(manyRates.GetBytes(), std::length_error);
}

TEST(LevelBytes, StatedBlockLengthIsFollowed) {
  LevelData level = EmptyLevel(1, 1);
  level.gridInfo.properties(0, 0).gTypes = {EGridType::Exit};
  ByteList bytes = level.GetBytes();
  // Stretch the path block's stated length by 3 bytes of padding.
  const size_t pathLength = bytes.size() - 12;
  ASSERT_EQ(bytes[pathLength], 2);
  bytes[pathLength] = 5;
  // The padding goes behind the block's two length bytes and two content bytes. A reader that
  // moved on by what it had parsed would take 0xEE for the grid shape; moving on by the stated 5
  // still finds Exit.
  bytes.insert(bytes.begin() + static_cast<long>(pathLength) + 4, {0xEE, 0xEE, 0xEE});
  LevelData back;
  ASSERT_TRUE(back.LoadBytes(bytes));
  EXPECT_EQ(back.gridInfo.properties(0, 0).gTypes, (std::vector<EGridType>{EGridType::Exit}));
}

TEST(LevelBytes, MalformedFilesFailCleanly) {
  const ByteList good = RichLevel().GetBytes();
  BoardLogCapture log;
  // The cuts fall before the first byte, after it, inside the setting, in the middle and one byte
  // before the end.
  for (size_t cut : {size_t{0}, size_t{1}, size_t{20}, good.size() / 2, good.size() - 1}) {
    LevelData level;
    EXPECT_FALSE(level.LoadBytes(ByteSpan(good).first(cut), "Level0042")) << cut;
  }
  EXPECT_TRUE(log.Contains("level \"Level0042\" could not be read"));

  ByteList negative = EmptyLevel(1, 1).GetBytes();
  // Hits the high byte of the first block's 16-bit length, turning 2 into a negative number.
  negative[negative.size() - 18] = 0x80;
  EXPECT_FALSE(LevelData().LoadBytes(negative));

  ByteList shortSetting = EmptyLevel(1, 1).GetBytes();
  // One byte less than LevelSetting::ToLevelSetting requires. Its exception must end as a false
  // result of LoadBytes.
  shortSetting[1] = 24;
  EXPECT_FALSE(LevelData().LoadBytes(shortSetting));

  const ByteList file = RichLevel().GetLevelBytes();
  // From here on the input is wrong already in its packed form: half a file, bytes that are no
  // packed data, and nothing at all.
  EXPECT_FALSE(LevelData().LoadLevelBytes(ByteSpan(file).first(file.size() / 2), "Level0042"));
  ByteList garbage(64, 0xFF);
  EXPECT_FALSE(LevelData().LoadLevelBytes(garbage));
  EXPECT_FALSE(LevelData().LoadLevelBytes(ByteList{}));
}

TEST(LevelBytes, OtherCellShapesAreRefusedByName) {
  struct Case {
    uint8_t pieceSize;
    uint8_t layers;
  };
  // Each case differs from the written shape of 15-byte pieces in 5 layers in exactly one number.
  // Only the two header bytes are patched, so the refusal has to come from them.
  for (const Case& c : {Case{14, 5}, Case{16, 5}, Case{15, 4}, Case{15, 6}}) {
    ByteList bytes = EmptyLevel(1, 1).GetBytes();
    bytes[kRecordsStart - 1] = c.pieceSize;
    bytes[kRecordsStart + 6] = c.layers;
    BoardLogCapture log;
    LevelData level;
    EXPECT_FALSE(level.LoadBytes(bytes, "Level0007"));
    EXPECT_TRUE(log.Contains("level \"Level0007\" has " + std::to_string(c.layers) + " layers of " +
                             std::to_string(c.pieceSize) + "-byte pieces"));
  }
}

TEST(LevelJson, ReaderRules) {
  LevelData level;
  level.ResetRates();
  level.LoadJSON(
      R"({"gridData":{"x":1,"y":1,"grid":[[{}]]},"gridInfo":{"x":1,"y":1,"grid":[[{"prop":["gap","Wall","Sideways"]}]]}})");
  // A text without rates leaves the six existing ones in place. The grid type "gap" matches in
  // spite of its case, and the unknown "Sideways" is dropped without an error.
  EXPECT_EQ(level.rates.size(), 6u);
  EXPECT_EQ(level.gridInfo.properties(0, 0).gTypes, (std::vector<EGridType>{EGridType::Gap, EGridType::Wall}));
  EXPECT_EQ(level.gridInfo.GetJSON()["grid"][0][0].dump(), R"({"prop":["Wall","Gap"]})");
  EXPECT_EQ(level.setting.levelType, ELevelType::Collect);
  EXPECT_EQ(level.setting.limitType, ELimitType::NoLimit);
  EXPECT_EQ(level.setting.victoryType, EVictoryType::TileClear);
  EXPECT_EQ(level.category, "Episodes");

  level.LoadJSON(
      R"({"setting":{"difficulty":"Impossible"},"rates":[null,{"piece":{"blockType":"RegularTile","colorType":"Red"}}],"gridData":{"x":1,"y":1}})");
  EXPECT_EQ(level.setting.difficulty, ELevelDifficulty::Medium);
  // The null entry is skipped, and the remaining rate gets the JSON defaults: no limit, and prime
  // set. Unlike the rates, a missing gridInfo does not keep its earlier 1 by 1 content.
  ASSERT_EQ(level.rates.size(), 1u);
  EXPECT_EQ(level.rates[0].limits, -1);
  EXPECT_TRUE(level.rates[0].prime);
  EXPECT_EQ(level.colorLevels, 1);
  EXPECT_EQ(level.gridInfo.properties.Width(), 0);

  // In turn: an unknown level type, no gridData, an array instead of an object, a path group with
  // nothing but its key, and text that breaks off.
  for (const char* bad :
       {R"({"setting":{"levelType":"Racing"},"gridData":{"x":1,"y":1}})", R"({"rates":[]})", R"([1,2])",
        R"({"gridData":{"x":1,"y":1},"pathblockData":{"pathgroups":[{"key":2}]}})", "{"}) {
    EXPECT_ANY_THROW(LevelData().LoadJSON(bad)) << bad;
  }
}

// Gives each test its own empty data folder. The process id and test name in the path keep
// parallel runs apart.
class LevelFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("dw_levels_" + std::to_string(getpid()) + "_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    // Copied into a string before setenv, because the pointer from getenv need not stay valid once
    // the variable changes.
    previous_ = std::getenv("DW_DATA_ROOT") ? std::getenv("DW_DATA_ROOT") : "";
    setenv("DW_DATA_ROOT", root_.c_str(), 1);
  }
  void TearDown() override {
    setenv("DW_DATA_ROOT", previous_.c_str(), 1);
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path root_;
  std::string previous_;
};

TEST_F(LevelFilesTest, SaveAndLoadBothForms) {
  LevelData level = RichLevel();
  level.category = "DevTest";
  const std::string bytesPath = root_.string() + "/Levels/DevTest/Level0001.bytes";
  {
    std::filesystem::create_directories(root_ / "Levels/DevTest");
    // An existing file makes SaveLevel prove that it replaces old content. The stream is a
    // temporary, so it is closed before the save starts.
    std::ofstream(bytesPath) << "old";
  }
  ASSERT_TRUE(level.SaveLevel("Level0001"));
  const Json extra = Json::parse(R"({"note":"kept"})");
  ASSERT_TRUE(level.SaveLevelJSON("Level0001", std::nullopt, &extra));
  EXPECT_EQ(LevelData::GetBytePathFileName("DevTest", "Level0001.bytes"), bytesPath);

  LevelData loaded;
  loaded.category = "DevTest";
  ASSERT_TRUE(loaded.LoadLevel("Level0001"));
  EXPECT_EQ(loaded.GetBytes(), level.GetBytes());
  LevelData async;
  bool called = false;
  // The callback has run by the time the call returns, so capturing local variables by reference
  // works here. It receives the very object that was asked to load.
  EXPECT_TRUE(async.LoadLevelAsync("DevTest/Level0001", [&](bool ok, LevelData& data) {
    called = true;
    EXPECT_TRUE(ok);
    EXPECT_EQ(&data, &async);
  }));
  EXPECT_TRUE(called);

  LevelData fromJson;
  fromJson.category = "DevTest";
  Json readExtra;
  ASSERT_TRUE(fromJson.LoadLevelJSON("Level0001", &readExtra));
  EXPECT_EQ(readExtra, extra);
  EXPECT_EQ(JsonText(fromJson), JsonText(level));
  EXPECT_FALSE(std::filesystem::exists(bytesPath + ".tmp"));
}

TEST_F(LevelFilesTest, BadNamesAndMissingFiles) {
  const LevelData level = EmptyLevel(1, 1);
  BoardLogCapture log;
  for (const char* name : {"../escape", "a/b", "a\\b", ".."}) {
    EXPECT_FALSE(level.SaveLevel(name)) << name;
    EXPECT_FALSE(level.SaveLevelJSON(name)) << name;
    EXPECT_FALSE(LevelData().LoadLevel(name)) << name;
  }
  LevelData escaping = EmptyLevel(1, 1);
  escaping.category = "../..";
  EXPECT_FALSE(escaping.SaveLevel("Level0001"));
  // A refused name must not leave even a folder behind in the data root.
  EXPECT_TRUE(std::filesystem::is_empty(root_));

  EXPECT_FALSE(level.SaveLevel(""));
  EXPECT_TRUE(log.Contains("Invalid Level Name: Empty"));
  EXPECT_FALSE(LevelData().LoadLevel(""));
  EXPECT_FALSE(LevelData().LoadLevel("Level0404"));
  EXPECT_TRUE(log.Contains("Invalid Level Name: Does not exist"));
  EXPECT_FALSE(LevelData().LoadLevelJSON("Level0404"));
  EXPECT_TRUE(log.Contains("No such level : "));

  // Starts as true, so that only a callback reporting failure can make the check pass.
  bool result = true;
  LevelData().LoadLevelAsync("Episodes/Level0404", [&](bool ok, LevelData&) { result = ok; });
  EXPECT_FALSE(result);
  EXPECT_TRUE(log.Contains("Episodes/Level0404 could not be loaded"));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
