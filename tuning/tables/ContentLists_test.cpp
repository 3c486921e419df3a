/*
 * Covers the content lists one by one from inline JSON, then their registration in a store, and
 * last the built-in story against the built-in texts. The registration test runs the same store
 * through built-in assets, a failed download and title data in turn, so its steps depend on their
 * order. Log capture shows which of the two paths a text asset took.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/system/Exceptions.h"
#include "tuning/localization/Localizationdata.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningResources.h"
#include "tuning/tables/AvatarsList.h"
#include "tuning/tables/ContentListRegistration.h"
#include "tuning/tables/DwimblesData.h"
#include "tuning/tables/FilterListData.h"
#include "tuning/tables/SpecialHabitatList.h"
#include "tuning/tables/Story.h"
#include "tuning/tables/TutorialList.h"

namespace Harrowind::TQV {
namespace {

// The row with an empty Location is left out altogether, which is why four rows give two
// locations, and "A" holds rows 1 and 3.
TEST(Story, RowsJoinTheirLocationInFileOrder) {
  const auto story = Story::Create(R"([
    {"Location": "A", "Speaker": "wobbert", "Id": "1", "Dialogue": "id_story_1", "User": "left", "Notes": "x"},
    {"Location": "", "Speaker": "wobbert", "Id": "2", "Dialogue": "id_story_2"},
    {"Location": "A", "Speaker": "specklow", "Id": "3", "Dialogue": "id_story_3"},
    {"Location": "B", "Speaker": "nibblord", "Id": "4", "Dialogue": "id_story_4"}
  ])");
  ASSERT_EQ(story->storyDialogues.size(), 2u);
  const auto& a = story->storyDialogues.at("A");
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].Id, "1");
  EXPECT_EQ(a[0].speaker, "wobbert");
  EXPECT_EQ(a[0].dialogue, "id_story_1");
  EXPECT_EQ(a[0].user, "left");
  EXPECT_EQ(a[1].Id, "3");
  EXPECT_EQ(story->storyDialogues.at("B").at(0).Id, "4");
  // Lines are reached through storyDialogues; GetData gives null even for a location that has
  // lines.
  EXPECT_EQ(story->GetData("A"), nullptr);
  // A single object is refused although its fields would fit a row; the payload must be an array.
  EXPECT_THROW(Story::Create(R"({"Location": "A"})"), System::FormatException);
}

TEST(DwimblesData, RescueLevelAndIconMaps) {
  const auto table = DwimblesData::Create(R"([
    {"RescueLevel": 10, "DwimbleName": "id_string_7", "DwimbleIcon": "wobbert"},
    {"RescueLevel": 20, "DwimbleName": "id_string_8", "DwimbleIcon": "wobbert"}
  ])");
  ASSERT_NE(table->GetData(20), nullptr);
  EXPECT_EQ(table->GetData(20)->DwimbleName, "id_string_8");
  // Both rows share an icon and the first one wins, hence level 10 and not 20. Items still keeps
  // both.
  EXPECT_EQ(table->dwimblesData.at("wobbert").RescueLevel, 10);
  EXPECT_EQ(table->GetData(30), nullptr);
  EXPECT_EQ(table->Items.size(), 2u);

  // Unlike a repeated icon, a repeated level is an error, as is a row without an icon below.
  EXPECT_THROW(DwimblesData::Create(R"([{"RescueLevel": 1, "DwimbleIcon": "a"}, {"RescueLevel": 1, "DwimbleIcon": "b"}])"),
               System::ArgumentException);
  EXPECT_THROW(DwimblesData::Create(R"([{"RescueLevel": 1, "DwimbleName": "id_string_7"}])"), System::ArgumentException);
}

TEST(TutorialList, LookupIsExactAndForceIsRead) {
  const auto list = TutorialList::Create(R"([{"ver": 2, "fileName": "Tutorial_1", "force": true, "size": 9},
                                             {"ver": 1, "fileName": "Tutorial_2"}])");
  EXPECT_TRUE(list->IsContains("Tutorial_1"));
  // Only the case differs here: lookups do not fold case.
  EXPECT_FALSE(list->IsContains("tutorial_1"));
  ASSERT_NE(list->GetInfo("Tutorial_1"), nullptr);
  EXPECT_TRUE(list->GetInfo("Tutorial_1")->force);
  EXPECT_EQ(list->GetInfo("Tutorial_1")->ver, 2);
  // The payload says 9, yet the field stays 0, because size is not taken from the JSON.
  EXPECT_EQ(list->GetInfo("Tutorial_1")->size, 0);
  EXPECT_EQ(list->GetInfo("Tutorial_3"), nullptr);
}

TEST(AvatarsAndFilterWords, Read) {
  const auto avatars = AvatarsList::Create(R"([{"AvatarId": "avatar_1", "IsFree": true},
                                               {"AvatarId": "avatar_7", "CollectionId": "book_1"},
                                               {"AvatarId": "avatar_8", "CollectionId": "book_1"}])");
  ASSERT_EQ(avatars->avatarsList.size(), 3u);
  EXPECT_TRUE(avatars->avatarsList[0].IsFree);
  ASSERT_NE(avatars->GetAvatrData("book_1"), nullptr);
  // Two avatars belong to "book_1"; the lookup returns the first in file order.
  EXPECT_EQ(avatars->GetAvatrData("book_1")->AvatarId, "avatar_7");
  EXPECT_EQ(avatars->GetAvatrData("book_2"), nullptr);

  const auto words = FilterListData::Create(R"([{"filterWord": "rude,crude"}])");
  ASSERT_EQ(words->filterWordList.size(), 1u);
  // The comma-separated text is kept as one entry; reading does not split it.
  EXPECT_EQ(words->filterWordList[0].filterWord, "rude,crude");
}

// A minimal record for the habitat list template: an Id to search by and a Schema so that the JSON
// overload can read it.
struct HabitatRecord {
  std::string Id;
  std::string NextHabitat;
  static constexpr auto Schema =
      System::Record<HabitatRecord>(System::Field("Id", &HabitatRecord::Id), System::Field("NextHabitat", &HabitatRecord::NextHabitat));
};

TEST(SpecialHabitatList, SharesItsListAndFindsById) {
  auto customs = std::make_shared<std::vector<HabitatRecord>>(std::vector<HabitatRecord>{{"halloween", ""}});
  const auto list = SpecialHabitatList<HabitatRecord>::Create(customs);
  // Added after the list was made, yet found below: the list holds the shared vector itself, not a
  // copy of it.
  customs->push_back({"christmas", ""});
  ASSERT_NE(list->GetHabitat("christmas"), nullptr);
  EXPECT_EQ(list->GetHabitat("Christmas"), nullptr);
  EXPECT_EQ(list->GetHabitat("spring"), nullptr);
  // The list is a temporary, so the returned pointer is only compared with null within this
  // expression and not kept. The row also shows that NextHabitat may be missing.
  EXPECT_NE(SpecialHabitatList<HabitatRecord>::Create(R"([{"Id": "spring"}])")->GetHabitat("spring"), nullptr);
}

// The built-in text assets read, and a failed download falls back to empty tables.
TEST(ContentListRegistration, BuiltInAssetsAndFallbacks) {
  Utilities::Testing::TestLogCapture log;
  TuningData store;
  RegisterContentLists(store);
  std::vector<bool> results;
  store.LoadStoryTextAsset([&](bool ok) { results.push_back(ok); });
  store.LoadFilterWordsTextAsset([&](bool ok) { results.push_back(ok); });
  store.LoadAvatarsTextAsset([&](bool ok) { results.push_back(ok); });
  // Checked straight after the calls, so the built-in assets must report back before each load
  // call returns.
  EXPECT_EQ(results, (std::vector<bool>{true, true, true}));
  ASSERT_TRUE(store.Get<Story>());
  EXPECT_FALSE(store.Get<Story>()->storyDialogues.empty());
  ASSERT_TRUE(store.Get<FilterListData>());
  EXPECT_FALSE(store.Get<FilterListData>()->filterWordList.empty());
  ASSERT_TRUE(store.Get<AvatarsList>());
  EXPECT_FALSE(store.Get<AvatarsList>()->avatarsList.empty());
  EXPECT_TRUE(log.Has(" TuningData :: Story Loaded Successfully", Engine::LogType::Log));

  TuningData::Hooks hooks;
  // Answers at once with no text and an error, which sends the next load down the fallback path.
  hooks.loadTextAsset = [](const std::string&, auto done) { done(std::nullopt, "offline"); };
  TuningData::SetHooks(hooks);
  store.LoadStoryTextAsset([&](bool ok) { results.push_back(ok); });
  // Hooks are shared by all stores, so they are cleared before the checks, and a failing one
  // cannot leave the offline hook behind.
  TuningData::SetHooks({});
  // Ending up with the fallback table still counts as a successful load.
  EXPECT_EQ(results.back(), true);
  // The empty table has replaced the story loaded earlier in this test, not merely filled a gap.
  EXPECT_TRUE(store.Get<Story>()->storyDialogues.empty());
  EXPECT_TRUE(log.Has(" TuningData :: Story Loaded fallback", Engine::LogType::Log));

  EXPECT_TRUE(store.Load(TitleDataMap{{"TutorialList", R"([{"ver": 1, "fileName": "Tutorial_1"}])"},
                                      {"DwimblesData", R"([{"RescueLevel": 5, "DwimbleIcon": "wobbert"}])"}},
                         false));
  ASSERT_TRUE(store.Get<TutorialList>());
  EXPECT_TRUE(store.Get<TutorialList>()->IsContains("Tutorial_1"));
  // Fetched by its registered name, with a small first letter, while the payload above uses the
  // title-data key.
  ASSERT_TRUE(store.Get<DwimblesData>("dwimblesData"));
}

// Every built-in story line has its text, and every speaker a name.
TEST(ContentListRegistration, BuiltInStoryLinesHaveTexts) {
  // A missing asset reads as an empty array, so it surfaces as the failed check for an empty story
  // below.
  const auto story = Story::Create(TuningResources::LoadText(TuningData::StoryAddress).value_or("[]"));
  const auto texts = Localizationdata::Create(TuningResources::LoadText(TuningData::LocalizationAddress).value_or("[]"));
  // Without this the loops would have nothing to visit, and the test would pass without checking a
  // line.
  ASSERT_FALSE(story->storyDialogues.empty());
  for (const auto& [location, lines] : story->storyDialogues) {
    for (const Dialogue& line : lines) {
      // The location and key are printed on failure, since one run goes through the whole story.
      EXPECT_TRUE(texts->HasLocalizationKey(line.dialogue)) << location << " " << line.dialogue;
      EXPECT_FALSE(line.speaker.empty()) << location << " " << line.Id;
    }
  }
}

}  // namespace
}  // namespace Harrowind::TQV
