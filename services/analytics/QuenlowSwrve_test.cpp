/*
 * Runs the wrapper against the real static tables and the session hub, with resources written by
 * hand. Each test fills the rows it needs, sets swrveResources, applies them, and checks both the
 * rows and the captured log, since failures inside an attribute surface only as log lines. The
 * tables and the session are shared by the whole process, so the fixture resets those it knows
 * after each test.
 */
#include "services/analytics/QuenlowSwrve.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "session/hub/GameDataEngagement.h"
#include "testing/board/BoardLogCapture.h"
#include "tuning/tables/ByteTables.h"
#include "tutorial/data/TutorialData.h"

using Harrowind::TQV::MapZoneData;
using Harrowind::TQV::MapZoneRow;
using Harrowind::TQV::SWRVETriggers;
using Harrowind::TQV::SwrveTriggerRow;
using Harrowind::TQV::TutorialData;
using Harrowind::TQV::MatchThree::BoardLogCapture;

namespace {

// Triggers named "r0", "r1" ... in a fresh table.
void FillTriggers(int count) {
  std::vector<std::shared_ptr<SwrveTriggerRow>> rows;
  for (int i = 0; i < count; ++i) {
    rows.push_back(std::make_shared<SwrveTriggerRow>());
    rows.back()->Name = "r" + std::to_string(i);
  }
  SWRVETriggers::data = std::move(rows);
  // The count is a field of its own beside the rows and has to be set to match them.
  SWRVETriggers::dataCount = static_cast<int16_t>(count);
}

std::vector<std::string> TriggerNames() {
  std::vector<std::string> names;
  for (int i = 0; i < SWRVETriggers::getDataCount(); ++i) names.push_back(SWRVETriggers::getData(i)->Name);
  return names;
}

// The session, the triggers and the map zones are reset after each test so that no rows or groups
// leak into the next. TutorialData is not among them; the test that uses it tidies up itself.
struct Swrve : ::testing::Test {
  void TearDown() override {
    SWRVETriggers::unload();
    MapZoneData::unload();
    GameDataEngagement::Session() = {};
  }
  QuenlowSwrve swrve{nullptr, "game", "key", false, "en"};
  BoardLogCapture log;
};

// Index 3 deletes r3, leaving r0, r1, r2, r4, r5. Index 5 is then row 4, so r5 becomes "five";
// "late" is aimed at the deleted row and dropped, and "." leaves r1 alone.
TEST_F(Swrve, ADeletedRowMovesTheLaterOnesUpWithinItsResource) {
  FillTriggers(6);
  swrve.swrveResources = QuenlowSwrve::Resources{
      {"data.SWRVETriggers", {{"Name[3]", "~"}, {"Name[5]", "five"}, {"Name[3]", "late"}, {"Name[1]", "."}}}};
  swrve.ApplySwrveDataChanges();
  EXPECT_EQ(TriggerNames(), (std::vector<std::string>{"r0", "r1", "r2", "r4", "five"}));
  EXPECT_TRUE(log.Contains("Deleted SWRVETriggers[3]"));
  // The deletion is logged with the class name, the assignment with the type name.
  EXPECT_TRUE(log.Contains("Set SWRVETriggers+Data.Name to: five"));
}

// The two trigger resources are applied together, before the map zones, because the class is taken
// at its first resource. The values cover a number, a number list and a text whose commas and
// spaces must survive.
TEST_F(Swrve, ValuesTakeTheFieldsTypesAcrossAClassesResources) {
  FillTriggers(2);
  MapZoneData::data = std::vector<std::shared_ptr<MapZoneRow>>{std::make_shared<MapZoneRow>()};
  MapZoneData::dataCount = 1;
  swrve.swrveResources = QuenlowSwrve::Resources{
      {"data.SWRVETriggers", {{"StartDay[0]", "12"}, {"StartDay[1]", "4294967296"}}},
      {"data.MapZoneData", {{"challengeLevels[0]", "3,4,5"}}},
      {"data.SWRVETriggers.texts", {{"comment[0]", "one, two,three"}, {"EndDay[1]", "x"}}}};
  swrve.ApplySwrveDataChanges();
  EXPECT_EQ(SWRVETriggers::getData(0)->StartDay, 12);
  EXPECT_EQ(SWRVETriggers::getData(0)->comment, "one, two,three");
  EXPECT_EQ(MapZoneData::getData(0)->challengeLevels, (std::vector<int16_t>{3, 4, 5}));
  // Out of range and not a number: logged, the field kept.
  EXPECT_EQ(SWRVETriggers::getData(1)->StartDay, 0);
  // 4294967296 is 2 to the 32nd and would wrap to 0 in 32 bits, the same as the untouched field,
  // so this log line is what proves that it was refused.
  EXPECT_TRUE(log.Contains("Could not set Swrve data for SWRVETriggers.StartDay[1]: "));
  EXPECT_TRUE(log.Contains("Could not set Swrve data for SWRVETriggers.EndDay[1]: "));
}

// The first five attributes each fail at a different step: an unclosed file tag, no index, a row
// beyond the single one, a field the setter doesn't know, and a language tag on a class without a
// loaded language. The sixth shows that the loop goes on after them.
TEST_F(Swrve, AFailingAttributeIsLoggedWithItsNameAndTheNextApplies) {
  FillTriggers(1);
  swrve.swrveResources = QuenlowSwrve::Resources{{"data.SWRVETriggers",
                                                  {{"Name(file[0]", "a"},
                                                   {"Name", "b"},
                                                   {"Name[4]", "c"},
                                                   {"secret[0]", "d"},
                                                   {"Name<de>[0]", "e"},
                                                   {"Name[0]", "applied"}}}};
  swrve.ApplySwrveDataChanges("SWRVETriggers");
  // The logged name is the full attribute with its tags, as it stood in the resource, not the
  // field left after parsing.
  const std::string prefix = "Could not set Swrve data for SWRVETriggers.";
  for (const std::string& line : {prefix + "Name(file[0]: Missing tag close: )",
                                  prefix + "Name: Data index not specified", prefix + "Name[4]: getData(4) failed",
                                  prefix + "secret[0]: Couldn't find field: secret",
                                  prefix + "Name<de>[0]: Data class is missing the __languageLoaded field"})
    EXPECT_TRUE(log.Contains(line)) << line;
  EXPECT_EQ(SWRVETriggers::getData(0)->Name, "applied");
}

// An unregistered class gets one warning and its attributes are not looked at. A registered class
// without a delete operation raises on "~" before any row is needed, so no table is filled here.
TEST_F(Swrve, OnlyRegisteredClassesAndTheirOperationsAreReached) {
  swrve.swrveResources = QuenlowSwrve::Resources{{"data.GameData", {{"UserId", "x"}}},
                                                 {"data.LevelGates", {{"expId[0]", "~"}}}};
  swrve.ApplySwrveDataChanges();
  EXPECT_TRUE(log.Contains("Swrve: Data class \"GameData\" doesn't exist."));
  EXPECT_TRUE(log.Contains("Could not set Swrve data for LevelGates.expId[0]: deleteData method not found."));
}

TEST_F(Swrve, AFileTagAppliesOnlyToTheLoadedFileAndTheClassIsWatched) {
  // Without rows, getData(0) has to fail, which makes it visible whether an attribute got past its
  // file tag.
  TutorialData::unload();
  swrve.swrveResources = QuenlowSwrve::Resources{{"data.TutorialData", {{"text(Other)[0]", "x"}}}};
  swrve.ApplySwrveDataChanges();
  EXPECT_FALSE(log.Contains("Could not set"));  // another file: skipped before the row is looked up
  // The handler is registered although the only attribute was skipped, because hooking comes
  // before the tag comparison.
  EXPECT_TRUE(swrve.swrveRegisteredEvents.contains("TutorialData"));

  // Now the tag names the loaded file, so the attribute passes it and fails at the missing row
  // instead.
  swrve.swrveResources = QuenlowSwrve::Resources{
      {"data.TutorialData", {{"text(" + TutorialData::fileLoaded() + ")[0]", "x"}}}};
  swrve.ApplySwrveDataChanges();
  EXPECT_TRUE(log.Contains("Could not set Swrve data for TutorialData.text("));
  EXPECT_TRUE(log.Contains("getData(0) failed"));
  // Handlers belong to the static table, not to the wrapper, so they are removed before other
  // tests load it.
  TutorialData::ClearOnLoadHandlers();
}

TEST_F(Swrve, ABGroupsAreAddedOncePerResource) {
  swrve.swrveResources = QuenlowSwrve::Resources{
      {"groupA", {{"ABGroup", "a"}, {"other", "z"}}}, {"groupB", {{"ABGroup", "b"}}}};
  swrve.RetreiveSWRVEControlGroups();
  EXPECT_EQ(GameDataEngagement::Session().SWRVEABTestGroups,
            (std::map<std::string, std::string>{{"groupA", "a"}, {"groupB", "b"}}));
  EXPECT_FALSE(log.Contains("already been added"));
  // The second pass finds both names taken: each is reported, and the map keeps its two entries.
  swrve.RetreiveSWRVEControlGroups();
  EXPECT_TRUE(log.Contains("already been added. Key: groupA"));
  EXPECT_TRUE(log.Contains("already been added. Key: groupB"));
  EXPECT_EQ(GameDataEngagement::Session().SWRVEABTestGroups.size(), 2u);
}

TEST_F(Swrve, ValuesAndNamesWithoutResources) {
  EXPECT_EQ(swrve.GetSwrveValue("r", "a"), std::nullopt);
  EXPECT_EQ(swrve.GetChangedResourceNames(), "");
  // The second resource has no attributes and must still appear in the joined names.
  swrve.swrveResources = QuenlowSwrve::Resources{{"r", {{"a", "1"}}}, {"s", {}}};
  EXPECT_EQ(swrve.GetSwrveValue("r", "a"), "1");
  EXPECT_EQ(swrve.GetSwrveValue("r", "b"), std::nullopt);
  EXPECT_EQ(swrve.GetChangedResourceNames(), "r, s");
}

}  // namespace
