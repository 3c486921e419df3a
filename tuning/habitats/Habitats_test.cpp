/*
 * Follows habitat JSON from HabitatTuning into the lists that the tuning store builds, then
 * compares the built-in assets with each other. The fixture tests share process-wide state: Use
 * installs a habitat asset and a list of supported ids, and the destructor clears both sources and
 * the store. The built-in test takes its records straight from LoadBuiltIn instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"
#include "tuning/build/SupportedContent.h"
#include "tuning/habitats/HabitatList.h"
#include "tuning/habitats/HabitatTuning.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningResources.h"
#include "tuning/tables/HabitatServerData.h"
#include "tuning/habitats/testing/SessionHabitats.h"

namespace Harrowind::TQV {
namespace {

// A chain A -> B -> C, an unsupported regular habitat U, and an event habitat E.
constexpr const char* kTuning = R"({
  "StartHabitatId": "A",
  "Habitats": [
    {"Id": "A", "NextHabitat": "B", "CompleteLevel": "Level0002", "Sets": [{"Actions": [{"Id": "a1", "Cost": 2}]}]},
    {"Id": "U", "NextHabitat": "C"},
    {"Id": "B", "NextHabitat": "C", "Reward": ""},
    {"Id": "C"}
  ],
  "Customs": [{"Id": "E", "GroupId": "EGL", "AddressableAsset": "Habitats/E"}]
})";

class HabitatTuningTest : public ::testing::Test {
 protected:
  void Use(const std::string& tuningJson, std::vector<std::string> supported) {
    Testing::UseSessionHabitats(tuningJson, std::move(supported));
  }
  // Runs after a failed ASSERT as well, since that only leaves the test body. The store goes too,
  // because it keeps lists built from this test's assets.
  ~HabitatTuningTest() override {
    HabitatTuning::SetSessionAsset(nullptr);
    SupportedContent::SetSessionAsset(nullptr);
    TuningData::Destroy();
  }
};

TEST_F(HabitatTuningTest, ListsFilterBySupportAndLookUpExactly) {
  // "b" is supported through a case-only difference; lookups still compare exactly.
  Use(kTuning, {"A", "b", "C"});
  const auto list = TuningData::Instance().HabitatList();
  ASSERT_TRUE(list);
  std::vector<std::string> ids;
  for (const auto& habitat : list->Habitats()) ids.push_back(habitat.Id);
  // U is dropped, the asset's order is kept, and "B" has the asset's spelling rather than the "b"
  // of the supported ids.
  EXPECT_EQ(ids, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_NE(list->GetEpisodeHabitat("B"), nullptr);
  EXPECT_EQ(list->GetEpisodeHabitat("b"), nullptr);
  EXPECT_EQ(list->GetEpisodeHabitat("U"), nullptr);
  ASSERT_NE(list->GetHabitat("U"), nullptr);  // the full list, supported or not
  ASSERT_NE(list->GetHabitat("E"), nullptr);  // then the event habitats
  EXPECT_EQ(list->GetHabitat("E")->GroupId, "EGL");
  EXPECT_EQ(list->GetHabitat("Z"), nullptr);
  ASSERT_NE(list->GetNextHabitat("A"), nullptr);
  EXPECT_EQ(*list->GetNextHabitat("A"), "B");
  EXPECT_EQ(list->GetNextHabitat("C"), nullptr);  // the last one
  // U does name C as its next habitat, but GetNextHabitat walks only the supported ones.
  EXPECT_EQ(list->GetNextHabitat("U"), nullptr);  // not supported
  EXPECT_EQ(list->GetLastEpisodeHabitat()->Id, "C");
  EXPECT_EQ(TuningData::Instance().SpecialHabitatList()->GetHabitat("E")->Id, "E");

  // A replaced asset makes new lists.
  Use(R"({"Habitats": [{"Id": "Solo"}]})", {"Solo"});
  // The store was already in use with the first asset, so this fails if the old lists are still
  // served.
  EXPECT_EQ(TuningData::Instance().HabitatList()->Habitats().front().Id, "Solo");
}

TEST_F(HabitatTuningTest, AssetDefaultsAndFetches) {
  const auto tuning = HabitatTuning::Create(kTuning);
  EXPECT_EQ(tuning->Habitats[0].Reward, "HabitatBundle");  // never set
  EXPECT_EQ(tuning->Habitats[2].Reward, "");                // set empty: no reward
  EXPECT_EQ(tuning->Habitats[0].Sets[0].Actions[0].Cost, 2);
  EXPECT_TRUE(tuning->Habitats[0].isSupported());
  EXPECT_FALSE(tuning->Customs[0].isSupported());
  auto all = tuning->HabitatList();
  // Four regular habitats and one custom habitat, with the custom one last.
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all.back().Id, "E");
  all.clear();
  EXPECT_EQ(tuning->HabitatList().size(), 5u);  // a new list each time
  // U is included although the supported list of the test above leaves it out, because only the
  // group id counts here. E is left out for its group "EGL".
  EXPECT_EQ(tuning->FetchSupportedId(), (std::vector<std::string>{"A", "U", "B", "C"}));
  const auto keys = tuning->FetchAddressableKeys();
  // Only E names an addressable asset, so the other four habitats give no entry, not even an empty
  // one.
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].label, "E");
  EXPECT_EQ(keys[0].assetKey, "Habitats/E");
}

TEST_F(HabitatTuningTest, TwoOfOneIdAreRefusedByName) {
  // Returns the exception's text, or "accepted" when nothing was thrown, so a missing refusal
  // shows up as a failed search for the key. An exception of another type passes through and fails
  // the test.
  const auto message = [](const char* json) {
    try {
      HabitatTuning::Create(json);
    } catch (const System::ArgumentException& e) {
      return std::string(e.what());
    }
    return std::string("accepted");
  };
  // The first case repeats a habitat id across the two lists, the second an action id across two
  // sets of one habitat.
  EXPECT_NE(message(R"({"Habitats": [{"Id": "A"}], "Customs": [{"Id": "A"}]})").find("Key: A"), std::string::npos);
  EXPECT_NE(message(R"({"Habitats": [{"Id": "A", "Sets": [{"Actions": [{"Id": "x"}]}, {"Actions": [{"Id": "x"}]}]}]})")
                .find("Key: x"),
            std::string::npos);
}

// The server-side table ships as the habitat asset makes it, and the asset names every habitat the
// build supports.
TEST(BuiltInHabitats, ServerTableAgreesWithTheAsset) {
  const auto tuning = HabitatTuning::LoadBuiltIn();
  ASSERT_TRUE(tuning);
  const auto text = TuningResources::LoadText("Tuning/json/HabitatData");
  ASSERT_TRUE(text);
  // Both sides are built into tables and written out again, so the comparison is about content and
  // not about how the shipped text is laid out.
  EXPECT_EQ(System::ToJson(*HabitatServerData::Create(*tuning)), System::ToJson(*HabitatServerData::Create(*text)));
  const auto supported = SupportedContent::LoadBuiltIn();
  ASSERT_TRUE(supported && supported->SupportedHabitats);
  std::vector<std::string> regular;
  for (const auto& habitat : tuning->Habitats) regular.push_back(habitat.Id);
  // Stricter than the filter at run time: order and letter case must match too. A regular habitat
  // that is added, renamed or moved in one asset therefore needs the same change in the other.
  EXPECT_EQ(*supported->SupportedHabitats, regular);
  // Stops the test before front() could be called on an empty list.
  ASSERT_GE(regular.size(), 3u);
  EXPECT_EQ(regular.front(), "Greenhouse");
  std::vector<std::string> groups;
  for (const auto& habitat : tuning->Customs) groups.push_back(habitat.GroupId);
  // The groups are compared in the order of the custom list, so adding or moving an event habitat
  // means changing this line as well.
  EXPECT_EQ(groups, (std::vector<std::string>{"EGL", "Halloween", "Christmas", "DudavOrur", "DwimbleLagoon"}));
}

}  // namespace
}  // namespace Harrowind::TQV
