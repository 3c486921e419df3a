/*
 * Checks the ".bytes" tables from three sides: the empty state and reloading, the contents of the
 * shipped files, and the refusal of malformed ones. The shipped files are compared with JSON
 * sources of the same name, and the malformed ones are written to a temporary folder that stands
 * in as the persistent data path. The tables are static and outlive a test, so the tests unload
 * what they filled, and the order in which they run matters for the first one.
 */
#include "tuning/tables/ByteTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/engine/Application.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningResources.h"
#include "tuning/tables/Constants.h"

namespace Harrowind::TQV {
namespace {

// A missing source is reported here and gives an empty Json, so the caller's comparison of row
// counts fails before any row is read.
System::Json Source(const std::string& name) {
  const auto text = TuningResources::LoadText("ByteTables/" + name + ".json");
  EXPECT_TRUE(text) << name;
  return text ? System::Json::parse(*text) : System::Json();
}

// The first three checks hold only while nothing in the process has loaded the zones or the
// constants, so this test has to run before the others.
TEST(ByteTables, EmptyUntilLoadedAndConstantsReloadByLanguage) {
  EXPECT_EQ(MapZoneData::getDataCount(), 0);
  EXPECT_EQ(Constants::maxNumLives, 0);
  EXPECT_FALSE(Constants::legalEmail);

  Constants::load();
  EXPECT_EQ(Constants::__languageLoaded, "EN");
  EXPECT_EQ(Constants::maxNumLives, 5);
  // Spoils the value in memory so that the next check can pass only if reload really reads the
  // file again.
  Constants::maxNumLives = -1;
  Constants::reload();  // reads "Constants_EN.bytes" again
  EXPECT_EQ(Constants::maxNumLives, 5);
  EXPECT_EQ(Constants::AdColonyAndroidAppID, "");
  EXPECT_EQ(Constants::quillMerePlayStore, "");

  CinematicInfo::unload();
  CinematicInfo::load();
  EXPECT_FALSE(CinematicInfo::__languageLoaded);
  // Removes a row so that a reload would show: reading the file again would bring the count back
  // up.
  CinematicInfo::deleteData(0);
  const int32_t count = CinematicInfo::getDataCount();
  CinematicInfo::reload();  // no language recorded: nothing is read
  EXPECT_EQ(CinematicInfo::getDataCount(), count);
  CinematicInfo::load("EN");
  EXPECT_EQ(CinematicInfo::__languageLoaded, "EN");
  CinematicInfo::unload();
  EXPECT_FALSE(CinematicInfo::__languageLoaded);
  // No file exists for this language, and the load raises instead of leaving an empty table.
  EXPECT_THROW(CinematicInfo::load("XX"), System::ArgumentException);
}

TEST(ByteTables, EachFileHoldsItsSource) {
  MapZoneData::load();
  const auto zones = Source("MapZoneData");
  // ASSERT, because the loop uses one index for both lists and would run past the shorter one.
  ASSERT_EQ(MapZoneData::getDataCount(), static_cast<int32_t>(zones.size()));
  bool sawNoChallenges = false;
  for (int32_t i = 0; i < MapZoneData::getDataCount(); ++i) {
    const auto& row = *MapZoneData::getData(i);
    EXPECT_EQ(row.levelStart, zones[i]["levelStart"].get<int32_t>());
    EXPECT_EQ(row.itemsRequired, zones[i]["itemsRequired"].get<int16_t>());
    EXPECT_EQ(row.challengeLevels, zones[i]["challengeLevels"].get<std::vector<int16_t>>());
    // Remembers whether at least one zone had no challenge levels, so that the empty-array case is
    // known to occur in the shipped data.
    sawNoChallenges |= row.challengeLevels.empty();
  }
  EXPECT_TRUE(sawNoChallenges);  // a zone with challenge count 0 has an empty array

  LevelGates::load();
  const auto gates = Source("LevelGates");
  ASSERT_EQ(LevelGates::getDataCount(), static_cast<int32_t>(gates.size()));
  for (int32_t i = 0; i < LevelGates::getDataCount(); ++i) {
    EXPECT_EQ(static_cast<int>(LevelGates::getData(i)->gateName), gates[i]["gateName"].get<int>());
    EXPECT_EQ(LevelGates::getData(i)->blockingLevelNum, gates[i]["blockingLevelNum"].get<int32_t>());
    EXPECT_EQ(LevelGates::getData(i)->requiredVantorItemNum, gates[i]["requiredVantorItemNum"].get<int32_t>());
    EXPECT_EQ(LevelGates::getData(i)->expId, gates[i]["expId"].get<int16_t>());
  }

  CinematicInfo::load("EN");
  const auto cinematics = Source("CinematicInfo_EN");
  ASSERT_EQ(CinematicInfo::getDataCount(), static_cast<int32_t>(cinematics.size()));
  for (int32_t i = 0; i < CinematicInfo::getDataCount(); ++i) {
    const auto& row = *CinematicInfo::getData(i);
    EXPECT_EQ(row.CinematicName, cinematics[i]["CinematicName"]);
    EXPECT_EQ(row.Music, cinematics[i]["Music"].get<int32_t>());
    EXPECT_EQ(row.FadeIn, cinematics[i]["FadeIn"]);
    EXPECT_EQ(row.Dwimble2Text, cinematics[i]["Dwimble2Text"]);
    EXPECT_EQ(row.MessageText, cinematics[i]["MessageText"]);
  }
  CinematicInfo::unload();

  AnalyticsItemTypeData::load();
  DwimbleTypeData::load();
  SWRVETriggers::load();
  const auto types = Source("AnalyticsItemTypeData");
  ASSERT_EQ(AnalyticsItemTypeData::getDataCount(), static_cast<int32_t>(types.size()));
  // Rows are expected in the order of the enum: custom is its seventh name, so it has the value 6
  // and sits at index 6.
  EXPECT_EQ(AnalyticsItemTypeData::getData(6)->type, AnalyticsItemTypeData::Type::custom);
  ASSERT_EQ(DwimbleTypeData::getDataCount(), static_cast<int32_t>(Source("DwimbleTypeData").size()));
  EXPECT_EQ(DwimbleTypeData::getData(1)->type, DwimbleTypeData::Type::Dwimblette);
  const auto triggers = Source("SWRVETriggers");
  ASSERT_EQ(SWRVETriggers::getDataCount(), static_cast<int32_t>(triggers.size()));
  for (int32_t i = 0; i < SWRVETriggers::getDataCount(); ++i) {
    const auto& row = *SWRVETriggers::getData(i);
    EXPECT_EQ(row.Name, triggers[i]["Name"]);
    EXPECT_EQ(row.StartYear, triggers[i]["StartYear"].get<int32_t>());
    EXPECT_EQ(row.EndHour, triggers[i]["EndHour"].get<int32_t>());
    EXPECT_EQ(row.Duration, triggers[i]["Duration"].get<int32_t>());
    EXPECT_EQ(row.comment, triggers[i]["comment"]);
  }

  Constants::load("EN");
  const auto constants = Source("Constants_EN");
  EXPECT_EQ(Constants::phoneNumber, constants["phoneNumber"]);
  EXPECT_EQ(Constants::cropCoins, constants["cropCoins"].get<int32_t>());
  EXPECT_EQ(Constants::AdColonyAmazonShootingStarZoneID, constants["AdColonyAmazonShootingStarZoneID"]);
  EXPECT_EQ(Constants::starterPackStartLevel, constants["starterPackStartLevel"].get<int32_t>());
  EXPECT_EQ(Constants::starterPackEndLevel, constants["starterPackEndLevel"].get<int32_t>());

  // The entries are plain function pointers of one type, which lets a single loop call them.
  // CinematicInfo is left out because it was unloaded above.
  for (auto unload : {&MapZoneData::unload, &LevelGates::unload, &AnalyticsItemTypeData::unload, &DwimbleTypeData::unload,
                      &SWRVETriggers::unload})
    unload();
}

// Redirects the persistent data path to a folder of its own, where a file with a table's name is
// read in place of the shipped one.
class ForeignByteFiles : public ::testing::Test {
 protected:
  ForeignByteFiles() : previous_(Engine::Application::persistentDataPath()) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("dw_bytes_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    Engine::Application::SetPersistentDataPath(folder_.string());
  }
  ~ForeignByteFiles() override {
    // The old path is put back before the folder goes, and the zones are unloaded so that the
    // made-up row does not reach later tests.
    Engine::Application::SetPersistentDataPath(previous_);
    std::filesystem::remove_all(folder_);
    MapZoneData::unload();
  }
  // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
  // statement, so the file is complete before a load reads it.
  void Write(const std::string& name, const std::string& bytes) { std::ofstream(folder_ / name, std::ios::binary) << bytes; }
  // Builds the text byte by byte because a string made from a plain literal would end at the first
  // zero.
  static std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
  }

 private:
  std::string previous_;
  std::filesystem::path folder_;
};

TEST_F(ForeignByteFiles, AShortOrLongerFileIsRefusedAndChangesNothing) {
  // One zone (level 9, 3 items, challenges [12]).
  const std::string zone = Bytes({1, 0, 9, 0, 0, 0, 3, 0, 1, 0, 12, 0});
  Write("MapZoneData.bytes", zone);
  MapZoneData::load();
  ASSERT_EQ(MapZoneData::getDataCount(), 1);
  EXPECT_EQ(MapZoneData::getData(0)->challengeLevels, (std::vector<int16_t>{12}));

  // Drops the high byte of the last challenge level, so the data ends in the middle of a number.
  Write("MapZoneData.bytes", zone.substr(0, zone.size() - 1));
  EXPECT_THROW(MapZoneData::load(), EndOfDataException);
  // Two bytes are left over after the one row that the count announces.
  Write("MapZoneData.bytes", zone + Bytes({0, 0}));
  EXPECT_THROW(MapZoneData::load(), System::FormatException);
  // The count says two rows but only one follows, so the second row starts at the end of the data.
  Write("MapZoneData.bytes", Bytes({2, 0}) + zone.substr(2));
  EXPECT_THROW(MapZoneData::load(), EndOfDataException);
  // After three refused files the first row is still there: a load may replace the table only when
  // the whole file has been read.
  ASSERT_EQ(MapZoneData::getDataCount(), 1);
  EXPECT_EQ(MapZoneData::getData(0)->levelStart, 9);

  Constants::load("EN");
  const int32_t lives = Constants::maxNumLives;
  Write("Constants_EN.bytes", Bytes({0, 0, 0}));
  EXPECT_THROW(Constants::load("EN"), EndOfDataException);
  EXPECT_EQ(Constants::maxNumLives, lives);
}

TEST(ByteTables, AGateByteOfEightOrMoreStaysThatNumber) {
  // The length 13 is given because the literal holds zero bytes. It splits into the row count 1
  // (two bytes), gate 9 (one), blocking level 0x11 = 17 (four), required items 2 (four) and expId
  // 7 (two).
  ByteTableReader reader(std::string("\x01\x00\x09\x11\x00\x00\x00\x02\x00\x00\x00\x07\x00", 13));
  LevelGates::load(reader);
  ASSERT_EQ(LevelGates::getDataCount(), 1);
  EXPECT_EQ(static_cast<int>(LevelGates::getData(0)->gateName), 9);
  EXPECT_EQ(LevelGates::getData(0)->blockingLevelNum, 17);
  LevelGates::unload();
}

}  // namespace
}  // namespace Harrowind::TQV
