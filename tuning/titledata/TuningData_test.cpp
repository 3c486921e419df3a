#include "tuning/titledata/TuningData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include <unistd.h>

#include "platform/engine/Application.h"
#include "tuning/build/BuildInfo.h"
#include "tuning/build/SupportedContent.h"
#include "tuning/tables/TitleConstants.h"
#include "tuning/tables/TitleVariable.h"
#include "tuning/titledata/testing/KeptText.h"

namespace Harrowind::TQV {
namespace {

// A stand-in table that keeps the text it was built from and refuses the text "bad".
struct TextTable {
  std::string text;
  static std::shared_ptr<TextTable> Create(std::string_view json) { return Testing::KeptText<TextTable>(json, "bad", "bad table text"); }
};
// A type of its own because the store finds tables by type; the inherited Create would give a
// TextTable. Its separate error text lets a test tell which table refused.
struct LevelListTable : TextTable {
  static std::shared_ptr<LevelListTable> Create(std::string_view json) {
    return Testing::KeptText<LevelListTable>(json, "bad", "bad level list");
  }
};
struct GuardedTable : TextTable {
  static std::shared_ptr<GuardedTable> Create(std::string_view json) {
    return Testing::KeptText<GuardedTable>(json, "bad", "bad guarded table");
  }
};
// Has no Create returning its own type, so the fixture registers a lambda that builds it.
struct TrophyRewards : TextTable {};

class TuningDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousVersion = Engine::Application::version();
    // The manifest test depends on this version: with 2.5.1 it expects the entry for client 2.0,
    // not the one for 1.0.
    Engine::Application::SetVersion("2.5.1");
    // Stored settings of this test program only.
    Engine::Application::SetPersistentDataPath(
        (std::filesystem::temp_directory_path() / ("tuning_prefs_" + std::to_string(::getpid()))).string());
    // The cap of 2000 lies between the level caps the tests load: 1200 and 1500 pass unchanged,
    // 5000 comes out as 2000.
    SupportedContent::SetSessionAsset([] {
      auto content = std::make_shared<SupportedContent>();
      content->LevelCap = 2000;
      return content;
    });
    // TitleConstants and TitleVariable are not registered here, since the store's constructor
    // already adds them.
    store.Register(TuningTable<TextTable>("EventList", &TextTable::Create));
    store.Register(TuningTable<LevelListTable>("LevelList", &LevelListTable::Create));
    store.Register(TuningTable<GuardedTable>("AdMediators", &GuardedTable::Create, "AdMediatorInfo"));
    // TrophyRoomRewardList opens the guarded keys and AdMediators closes them, so an error in the
    // second can show what happens to the first.
    store.Register(TuningTable<TrophyRewards>("TrophyRoomRewardList",
                                              [](std::string_view json) {
                                                auto t = std::make_shared<TrophyRewards>();
                                                t->text = json;
                                                return t;
                                              })
                       .EmptyAfterGuardError([] { return std::make_shared<const TrophyRewards>(); }));
  }
  void TearDown() override {
    Engine::Application::SetVersion(previousVersion);
    SupportedContent::SetSessionAsset({});
    BuildInfo::SetInstance(nullptr);
    // Hooks may capture locals of a finished test by reference, so they are dropped before another
    // test can call them.
    TuningData::SetHooks({});
    TuningData::SetLoadLocalTuning(false);
  }

  // A new store for each test, as gtest constructs the fixture anew; no table carries over.
  TuningData store;
  std::string previousVersion;
};

TEST_F(TuningDataTest, TitleConstantsFromTopLevelKeysWhenTheMapHasNone) {
  // LevelCap is a field of the constants, not a table key. Without default data the constants are
  // still built here, because the store holds none yet; BaseLevelCoinReward is not in the map and
  // takes its default of 30.
  ASSERT_TRUE(store.Load(TitleDataMap{{"LevelCap", "1200"}, {"LevelList", "[1]"}}, false));
  const auto constants = store.Get<TitleConstants>();
  ASSERT_TRUE(constants);
  EXPECT_EQ(constants->LevelCap, 1200);
  EXPECT_EQ(constants->BaseLevelCoinReward, 30);

  // A later load without default data keeps the constants it has.
  ASSERT_TRUE(store.Load(TitleDataMap{{"LevelCap", "5"}}, false));
  // Compares pointers, so even a rebuild with equal values would fail here.
  EXPECT_EQ(store.Get<TitleConstants>(), constants);
  // With default data they are rebuilt, and capped by the supported content.
  ASSERT_TRUE(store.Load(TitleDataMap{{"TitleConstants", R"({"LevelCap": 5000})"}}, true));
  EXPECT_EQ(store.Get<TitleConstants>()->LevelCap, 2000);
}

// The bad key sits between good ones in load order: TitleConstants is at position 0, LevelList at
// 5, EventList at 9 and TitleVariable at 21.
TEST_F(TuningDataTest, BadTableReportsItsKeyAndKeepsThePreviousTables) {
  ASSERT_TRUE(store.Load(TitleDataMap{{"TitleConstants", "{}"}, {"LevelList", "[1]"}, {"TitleVariable", "{}"}}, true));
  const auto constants = store.Get<TitleConstants>();
  const auto levels = store.Get<LevelListTable>();
  const auto variable = store.Get<TitleVariable>();

  const auto result = store.Load(
      TitleDataMap{{"TitleConstants", R"({"LevelCap": 7})"}, {"EventList", "[2]"}, {"LevelList", "bad"},
                   {"TitleVariable", R"({"AdCapacity": 9})"}},
      true);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.key, "LevelList");
  // Searches for the table's message inside the error, so the store may add words around it.
  EXPECT_NE(result.error.find("bad level list"), std::string::npos);
  // Nothing of the failed load is in use: neither the tables before the bad key nor after it.
  EXPECT_EQ(store.Get<TitleConstants>(), constants);
  EXPECT_EQ(store.Get<LevelListTable>(), levels);
  EXPECT_EQ(store.Get<TitleVariable>(), variable);
  // EventList was not in the first load either, so its slot is still empty rather than holding an
  // older table.
  EXPECT_FALSE(store.Get<TextTable>());
}

// A guarded key that fails does not fail the load. TrophyRoomRewardList is not in the map, yet its
// slot gets the empty table from EmptyAfterGuardError, while AdMediators, registered without one,
// stays unset.
TEST_F(TuningDataTest, BadTextInTheGuardedKeysEndsTheLoadNormally) {
  const auto result = store.Load(TitleDataMap{{"TitleConstants", "{}"}, {"AdMediators", "bad"}}, true);
  EXPECT_TRUE(result);
  ASSERT_TRUE(store.Get<TrophyRewards>());
  EXPECT_EQ(store.Get<TrophyRewards>()->text, "");
  EXPECT_FALSE(store.Get<GuardedTable>());
}

TEST_F(TuningDataTest, WithoutAGuardErrorNoEmptyTablesAreMade) {
  ASSERT_TRUE(store.Load(TitleDataMap{{"TitleConstants", "{}"}, {"AdMediators", "[1]"}}, true));
  EXPECT_TRUE(store.Get<GuardedTable>());
  EXPECT_FALSE(store.Get<TrophyRewards>());
}

TEST_F(TuningDataTest, BundlesLoadInOrderWithTheDefaultBundleBuildingTheConstants) {
  RevisionData::Revision revision;
  // BundleMissing has no entry in the reply; the load is expected to pass over it and still
  // succeed.
  revision.Bundles = {"BundleA", "BundleB", "BundleMissing"};
  revision.Default = "BundleB";
  // Must be set before the load: the call passes only the bundle names, and this record tells
  // which of them is the default.
  store.TuningRevisionData = revision;
  GetTitleDataResult reply;
  // A bundle is a JSON object whose values are themselves the texts of keys, hence the doubled
  // quoting. The 11 given here must lose to the 12 in BundleB.
  reply.Data["BundleA"] = R"({"TitleConstants": "{\"LevelCap\": 11}", "LevelList": "[\"a\"]"})";
  reply.Data["BundleB"] = R"({"LevelCap": "12", "EventList": "[\"b\"]"})";
  reply.Data["LevelList"] = "[\"plain\"]";

  ASSERT_TRUE(store.Load(revision.Bundles, reply));
  EXPECT_TRUE(store.IsTitleDataLoaded());
  // Only the default bundle builds the constants, here from its top-level keys.
  EXPECT_EQ(store.Get<TitleConstants>()->LevelCap, 12);
  EXPECT_EQ(store.Get<TextTable>()->text, "[\"b\"]");
  // The plain keys come after the bundles.
  EXPECT_EQ(store.Get<LevelListTable>()->text, "[\"plain\"]");
}

TEST_F(TuningDataTest, BadBundleChangesNothingAndLeavesTheFlag) {
  GetTitleDataResult reply;
  reply.Data["BundleA"] = R"({"LevelList": "[1]"})";
  // The value is the number 5 where a key's text is expected, so the bundle itself is at fault and
  // the result names BundleB, not LevelList. The good table already staged from BundleA is dropped
  // with it.
  reply.Data["BundleB"] = R"({"LevelList": 5})";
  const auto result = store.Load(std::vector<std::string>{"BundleA", "BundleB"}, reply);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.key, "BundleB");
  EXPECT_FALSE(store.Get<LevelListTable>());
  EXPECT_FALSE(store.IsTitleDataLoaded());
}

TEST_F(TuningDataTest, LocalTuningSkipsTheBackendReplyButSetsTheFlag) {
  // An offline account is enough to turn local tuning on; the stored setting stays untouched.
  TuningData::SetHooks({.isOfflineAccount = [] { return true; }});
  GetTitleDataResult reply;
  reply.Data["LevelList"] = "[1]";
  EXPECT_TRUE(store.Load(std::vector<std::string>{}, reply));
  EXPECT_TRUE(store.IsTitleDataLoaded());
  EXPECT_FALSE(store.Get<LevelListTable>());
}

TEST_F(TuningDataTest, StoredHookRunsOnceTheNewTablesAreInUse) {
  int published = 0;
  std::string seen;
  // The hook gets the table without its type, so it casts back to the type registered for this
  // slot. It captures locals by reference, which holds because every load happens inside this
  // test.
  store.Register(TuningTable<TextTable>("EGLVersions", &TextTable::Create, "EGL").Stored([&](const auto& table) {
    ++published;
    seen = static_cast<const TextTable*>(table.get())->text;
  }));
  // This load has no EGLVersions key, so it must not run the hook; the count of 1 below comes from
  // the second load alone.
  ASSERT_TRUE(store.Load(TitleDataMap{{"TitleConstants", "{}"}}, true));
  const auto constants = store.Get<TitleConstants>();
  ASSERT_TRUE(store.Load(TitleDataMap{{"EGLVersions", "v2"}}, false));
  EXPECT_EQ(published, 1);
  EXPECT_EQ(seen, "v2");
  EXPECT_EQ(store.Get<TitleConstants>(), constants);
  // A failed load publishes nothing.
  EXPECT_FALSE(store.Load(TitleDataMap{{"EGLVersions", "v3"}, {"LevelList", "bad"}}, false));
  EXPECT_EQ(published, 1);
}

// One payload carries the manifest, the revisions and a plain table. Version 2.5.1 leads to
// revision 37, whose record is then looked up under that name, and the same 37 goes out as the
// Revision request parameter.
TEST_F(TuningDataTest, ManifestChoosesTheRevisionAndNamesItOnRequests) {
  std::map<std::string, std::string> parameters;
  TuningData::SetHooks({.setDefaultRequestParameter = [&](const std::string& k, const std::string& v) { parameters[k] = v; }});
  CombinedPayload payload;
  payload.TitleData = TitleDataMap{
      {"TuningManifest_Android",
       R"({"TuningRevisions": [{"clientVersion": "1.0", "revision": "30"}, {"clientVersion": "2.0", "revision": "37"}]})"},
      {"Revisions", R"({"Revisions": {"37": {"Bundles": ["B1"], "Default": "B1"}}})"},
      {"LevelList", "[1]"}};
  ASSERT_TRUE(store.LoadTuningDataManifest("TuningManifest_Android", payload, TuningManifest::UserSegmentData{"abc", {}}));
  ASSERT_TRUE(store.TuningRevision);
  EXPECT_EQ(store.TuningRevision->revision, "37");
  ASSERT_TRUE(store.TuningRevisionData);
  EXPECT_EQ(store.TuningRevisionData->Default, "B1");
  EXPECT_EQ(parameters["Revision"], "37");
  EXPECT_EQ(store.Get<LevelListTable>()->text, "[1]");
}

// Built-in files in a folder of the test's own, read as the data root.
class LocalFilesTest : public TuningDataTest {
 protected:
  void SetUp() override {
    TuningDataTest::SetUp();
    root = std::filesystem::temp_directory_path() / ("tuning_local_" + std::to_string(::getpid()));
    // Made before the first Write, since opening an output stream does not create missing folders.
    std::filesystem::create_directories(root / "Tuning/json");
    Write("TitleConstants.json", R"({"LevelCap": 1500, "DefaultCatalog": "7"})");
    Write("EventList_QA.json", "qa events");
    Write("EventList_Prod.json", "prod events");
    Write("EventList_Dev.json", "dev events");
    Write("LevelList.json", "[1, 2]");
    // Read before the path is changed, so that TearDown can restore it.
    previousRoot = Engine::Application::dataPath();
    Engine::Application::SetDataPath(root.string());
  }
  void TearDown() override {
    Engine::Application::SetDataPath(previousRoot);
    std::filesystem::remove_all(root);
    TuningDataTest::TearDown();
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next load. Writing an existing name replaces its content.
  void Write(const std::string& name, const std::string& text) { std::ofstream(root / "Tuning/json" / name) << text; }
  static void BuildFor(std::optional<std::string> environment) {
    auto info = std::make_shared<BuildInfo>();
    info->buildEnvironment = std::move(environment);
    BuildInfo::SetInstance(info);
  }

  std::filesystem::path root;
  std::string previousRoot;
};

TEST_F(LocalFilesTest, OfflineStartTakesTheFilesOfTheBuildsEnvironment) {
  BuildFor("qa");
  std::string catalog;
  TuningData::SetHooks({.isOfflineAccount = [] { return true; },
                        .loadLocalCatalog = [&](const std::string& version, bool) { catalog = version; }});
  store.TuningRevisionData = RevisionData::Revision{{"B"}, "B"};
  ASSERT_TRUE(store.LoadLocalFile(false));
  ASSERT_TRUE(store.Get<TextTable>());
  EXPECT_EQ(store.Get<TextTable>()->text, "qa events");
  EXPECT_EQ(store.Get<LevelListTable>()->text, "[1, 2]");
  // Local tuning forgets the revision record, so the files build the constants.
  EXPECT_FALSE(store.TuningRevisionData);
  EXPECT_EQ(store.Get<TitleConstants>()->LevelCap, 1500);
  EXPECT_EQ(catalog, "7");
}

TEST_F(LocalFilesTest, EnvironmentVariantsNeedAnExactEnvironment) {
  for (const auto& env : {std::optional<std::string>{}, std::optional<std::string>{"Prod-EU"}}) {
    BuildFor(env);
    // A new store for each environment, so a table from the first pass cannot hide a missing one
    // in the second. The load is forced because no hook or setting turns local tuning on.
    TuningData local;
    local.Register(TuningTable<TextTable>("EventList", &TextTable::Create));
    local.Register(TuningTable<LevelListTable>("LevelList", &LevelListTable::Create));
    ASSERT_TRUE(local.LoadLocalFile(true));
    EXPECT_FALSE(local.Get<TitleConstants>() == nullptr);
    EXPECT_EQ(local.Get<TextTable>(), nullptr);  // no EventList table: none of its variants is taken
  }
}

TEST_F(LocalFilesTest, OnlinePlayWithoutForceLoadsNothing) {
  EXPECT_TRUE(store.LoadLocalFile(false));
  EXPECT_FALSE(store.Get<TitleConstants>());
  // Stores the setting that turns local tuning on, so the same unforced call now builds the
  // tables.
  TuningData::SetLoadLocalTuning(true);
  EXPECT_TRUE(TuningData::LoadLocalTuning());
  EXPECT_TRUE(store.LoadLocalFile(false));
  EXPECT_TRUE(store.Get<TitleConstants>());
}

// The start loads the built-in files twice: the second load keeps the tables the first built
// from the same files, and still tells the stored hooks; anything changed in between rebuilds.
TEST_F(LocalFilesTest, TheSameFilesAgainKeepTheirTables) {
  TuningData::SetHooks({.isOfflineAccount = [] { return true; }});
  int told = 0;
  // Replaces the fixture's EventList registration with one that counts, before the first load, so
  // both loads are counted.
  store.Register(TuningTable<TextTable>("EventList", &TextTable::Create).Stored([&](const auto&) { ++told; }));
  BuildFor("qa");
  ASSERT_TRUE(store.LoadLocalFile(true));
  const auto first = store.Get<LevelListTable>();
  ASSERT_TRUE(first);
  ASSERT_TRUE(store.LoadLocalFile(false));
  EXPECT_EQ(store.Get<LevelListTable>(), first);
  EXPECT_EQ(told, 2);

  // Watches the LevelList table even when the change concerns another key, because a local load
  // keeps all its tables or builds them all again. Holding the old pointer keeps that table alive,
  // so a new one cannot take its address and look unchanged.
  const auto rebuilds = [&](const std::function<void()>& change, bool force) {
    const auto before = store.Get<LevelListTable>();
    change();
    EXPECT_TRUE(store.LoadLocalFile(force));
    return store.Get<LevelListTable>() != before;
  };
  EXPECT_TRUE(rebuilds([] {}, true));  // a forced load builds the constants again, and so the rest
  // Nothing changed since the forced load, so its tables are kept; this shows that a rebuild
  // becomes the new basis for comparison.
  EXPECT_FALSE(rebuilds([] {}, false));
  EXPECT_TRUE(rebuilds([&] { Write("LevelList.json", "[1, 2, 3]"); }, false));
  EXPECT_EQ(store.Get<LevelListTable>()->text, "[1, 2, 3]");
  // The files are the same as before, but an online table has replaced one of theirs, so keeping
  // the held tables would leave "online" in use.
  EXPECT_TRUE(rebuilds([&] { ASSERT_TRUE(store.Load(TitleDataMap{{"EventList", "online"}}, false)); }, false));
  EXPECT_EQ(store.Get<TextTable>()->text, "qa events");
  // The next request for the supported content gets a new object with the same values; a different
  // object alone is enough to rebuild.
  EXPECT_TRUE(rebuilds([] { SupportedContent::ResetCache(); }, false));
  // An equal registration still counts as a change, since the store does not compare what the
  // builders do.
  EXPECT_TRUE(rebuilds([&] { store.Register(TuningTable<LevelListTable>("LevelList", &LevelListTable::Create)); }, false));
  EXPECT_TRUE(rebuilds([&] { BuildFor("dev"); }, false));
  EXPECT_EQ(store.Get<TextTable>()->text, "dev events");
}

TEST_F(TuningDataTest, OfflineStartFromTheShippedFiles) {
  SupportedContent::SetSessionAsset(&SupportedContent::LoadBuiltIn);
  TuningData::SetHooks({.isOfflineAccount = [] { return true; }});
  ASSERT_TRUE(store.LoadLocalFile(false));
  const auto constants = store.Get<TitleConstants>();
  ASSERT_TRUE(constants);
  EXPECT_TRUE(constants->DefaultCatalog.has_value());
  // The shipped level cap is lowered to the levels this build contains.
  EXPECT_EQ(constants->LevelCap, SupportedContent::Instance().LevelCap);
  // Without this, two caps of zero would satisfy the equality above.
  EXPECT_GT(constants->LevelCap, 0);
  EXPECT_TRUE(store.Get<TitleVariable>());
}

}  // namespace
}  // namespace Harrowind::TQV
