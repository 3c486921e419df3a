/*
 * Runs the asset loader in a headless engine and checks what subscribers receive, which records
 * the loader keeps and how many Addressables references it holds. The fixture registers templates
 * and catalogue keys; tests then start loads, advance frames by hand and read what the handlers
 * stored. A new load delivers nothing until frames run, so where RunFrames stands is part of what
 * is being checked. The closing catalogue test needs no engine and looks only at JSON keys.
 */
#include "foundation/assets/AssetLoader.h"

#include <gtest/gtest.h>

#include "foundation/assets/AssetCatalogInfo.h"
#include "foundation/assets/RuntimeAssetContentHolder.h"
#include "platform/system/RecordJson.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/assets/AddressablesCatalog.h"
#include "platform/engine/ui/SpriteCatalog.h"

namespace HW::Core {
namespace {

using Engine::AssetKey;
using Engine::GameObject;
using Engine::Template;
using Harrowind::Utilities::Testing::TestLogCapture;
using Holder = AssetLoader::HolderPtr<Template>;

// What one subscription received. Values, errors and completion are kept apart because a stream
// may complete with no value, as after a validation failure, while an error leaves completed
// false.
struct Outcome {
  std::vector<Holder> values;
  std::vector<std::string> errors;
  bool completed = false;
};

// The handlers hold a reference to out, so the Outcome must live until the last event has come.
// Callers may drop the returned Disposable: that alone does not end the subscription.
Rx::Disposable Watch(const Rx::Stream<Holder>& stream, Outcome& out) {
  return stream.Subscribe([&out](const Holder& h) { out.values.push_back(h); },
                          [&out](std::exception_ptr e) { out.errors.push_back(Engine::ExceptionMessage(e)); },
                          [&out] { out.completed = true; });
}

// Keeps progress values in the order they arrive, so a test can look at the first, the last and
// the number of reports.
struct Recorder : Rx::IProgress<float> {
  std::vector<float> reports;
  void Report(float value) override { reports.push_back(value); }
};

class AssetLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each template takes its name from the captured literal, so a copy can be recognised by its
    // name.
    for (const char* name : {"Crate", "Gem", "Local", "Shell"}) {
      Engine::Templates::Register(name, [name] { return GameObject::Create(name); });
    }
    Engine::Sprite coin;
    coin.name = "Coin";
    Engine::SpriteCatalog::Register(coin);
    for (const char* key : {"Crate", "Gem", "Local", "Shell"}) Engine::AddressablesCatalog::Add({key, "Template", key});
    // Slow and Remote both lead to the Crate template under keys of their own. Tests use Slow for
    // a load that lasts several frames and Remote for content that is not on the device.
    Engine::AddressablesCatalog::Add({"Slow", "Template", "Crate", {}, 0, 3});
    Engine::AddressablesCatalog::Add({"Remote", "Template", "Crate", {}, 4096});
    Engine::AddressablesCatalog::Add({"Coin", "Sprite", "Coin"});
    auto* host = GameObject::Create("AssetLoader");
    // The loader has to outlive scene changes, because the release test loads another scene and
    // goes on using it.
    Engine::Object::DontDestroyOnLoad(host);
    loader = host->AddComponent<AssetLoader>();
    runtime.RunFrames(1);
  }

  // Declared first, so the engine is built before the log capture and the test body, and is torn
  // down after them.
  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
  // Belongs to its game object; the fixture only points at it and does not delete it.
  AssetLoader* loader = nullptr;
};

TEST_F(AssetLoaderTest, EarlySubscribersShareOneLoadAndALateOneIsAnsweredAtOnce) {
  auto first = std::make_shared<Recorder>();
  auto second = std::make_shared<Recorder>();
  Outcome a, b, c;
  Watch(loader->LoadAssetAsync<Template>("Slow", first), a);
  // Disposed at once, as the scene initialisers do: the holder still arrives.
  Watch(loader->LoadAssetAsync<Template>("Slow", second), b).Dispose();
  EXPECT_TRUE(log.Has("[AssetLoader] asset load stream disposed", Engine::LogType::Log));
  // Nothing has arrived yet, which proves that both requests were made while the load was still
  // running.
  EXPECT_TRUE(a.values.empty());

  runtime.RunFrames(3);
  ASSERT_EQ(a.values.size(), 1u);
  ASSERT_EQ(b.values.size(), 1u);
  EXPECT_TRUE(a.completed && b.completed);
  // Preloaded is false for everyone who waited for the load, including the second subscriber, who
  // did not start it.
  EXPECT_FALSE(a.values[0]->preloaded);
  EXPECT_FALSE(b.values[0]->preloaded);
  EXPECT_EQ(a.values[0]->assetType, b.values[0]->assetType);
  EXPECT_EQ(Engine::Addressables::ReferenceCount("Slow"), 1);  // one load for both
  // Only the notifier that started the load hears of it: per frame, then a last 1.
  ASSERT_FALSE(first->reports.empty());
  EXPECT_FLOAT_EQ(first->reports.front(), 0.0f);
  EXPECT_FLOAT_EQ(first->reports.back(), 1.0f);
  EXPECT_GE(first->reports.size(), 3u);
  EXPECT_TRUE(second->reports.empty());
  EXPECT_TRUE(log.Has("[AssetLoader] Progress on complete for key =Slow, 100%, status=Succeeded", Engine::LogType::Log));

  // The load has finished, so the holder comes during Subscribe itself: the checks below run
  // without another frame, and preloaded is now true.
  Watch(loader->LoadAssetAsync<Template>("Slow"), c);
  ASSERT_EQ(c.values.size(), 1u);
  EXPECT_TRUE(c.values[0]->preloaded);
  EXPECT_TRUE(c.completed);
  EXPECT_EQ(c.values[0]->assetType, a.values[0]->assetType);
}

// Two waiters on one missing key each get the error once. The failed load must leave no lasting
// record, or a later request could not try again.
TEST_F(AssetLoaderTest, AFailureReachesEveryWaiterAndTheNextAskLoadsAgain) {
  Outcome a, b;
  Watch(loader->LoadAssetAsync<Template>("Nowhere"), a);
  Watch(loader->LoadAssetAsync<Template>("Nowhere"), b);
  runtime.RunFrames(1);
  // The message is the fixed prefix followed directly by the key, so the comparison covers the
  // whole text.
  const std::string expected = std::string(AssetLoader::ASSET_NOT_FOUND) + "Nowhere";
  EXPECT_EQ(a.errors, std::vector<std::string>{expected});
  EXPECT_EQ(b.errors, std::vector<std::string>{expected});
  EXPECT_TRUE(a.values.empty());
  EXPECT_FALSE(a.completed);

  Outcome again;
  Watch(loader->LoadAssetAsync<Template>("Nowhere"), again);
  EXPECT_TRUE(again.errors.empty());  // a new load, not an answer from the table
  runtime.RunFrames(1);
  EXPECT_EQ(again.errors.size(), 1u);
}

// The error handler asks for the same key while the loader is still telling its waiters. The
// loader must therefore detach the finished load before it calls them; clearing the waiters
// afterwards would also throw away the new one.
TEST_F(AssetLoaderTest, AWaiterThatAsksAgainWhileBeingToldIsNotDropped) {
  Outcome retried;
  int errors = 0;
  loader->LoadAssetAsync<Template>("Later").Subscribe([](const Holder&) {}, [&](std::exception_ptr) {
    ++errors;
    // The key is missing at the first request, so that load fails. Adding it here lets the second
    // request succeed.
    Engine::AddressablesCatalog::Add({"Later", "Template", "Crate"});
    Watch(loader->LoadAssetAsync<Template>("Later"), retried);
  });
  // Leaves time for the failing load and for the one started from its handler.
  runtime.RunFrames(2);
  EXPECT_EQ(errors, 1);
  ASSERT_EQ(retried.values.size(), 1u);
  // False shows that the value came from a fresh load and not from a stored record.
  EXPECT_FALSE(retried.values[0]->preloaded);
}

TEST_F(AssetLoaderTest, ValidationFailuresCompleteWithoutAValue) {
  Outcome asTemplate;
  // This load stays pending while the bad requests are made. The last check of the test shows that
  // a request for the wrong type under the same key does not disturb it.
  Watch(loader->LoadAssetAsync<Template>("Crate"), asTemplate);
  Outcome asSprite;
  // Sprite holders have another type than Outcome stores, so a null entry stands for each value;
  // only the count matters.
  loader->LoadAssetAsync<Engine::Sprite>("Crate").Subscribe([&](const auto&) { asSprite.values.push_back(nullptr); },
                                                           [&](std::exception_ptr) { asSprite.errors.push_back("e"); },
                                                           [&] { asSprite.completed = true; });
  // Checked before any frame runs: validation answers during Subscribe, with neither a value nor
  // an error.
  EXPECT_TRUE(asSprite.completed);
  EXPECT_TRUE(asSprite.values.empty() && asSprite.errors.empty());
  Outcome absent;
  Watch(loader->LoadAssetAsync<Template>(AssetKey()), absent);
  EXPECT_TRUE(absent.completed && absent.values.empty());
  size_t validation = 0;
  for (const auto& line : log.lines) {
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    if (line.message.rfind("Validation error: Asset load missing file:", 0) == 0) ++validation;
  }
  // One line comes from asking for Crate as a sprite and one from the empty key.
  EXPECT_EQ(validation, 2u);
  runtime.RunFrames(1);
  EXPECT_EQ(asTemplate.values.size(), 1u);
}

// The same address asked for as text and as a key object gives one record in each table. Each
// record holds its own reference, hence a count of 2, where two requests through one table share a
// single load.
TEST_F(AssetLoaderTest, TextKeysAndKeyObjectsAreSeparateRecords) {
  Outcome text, object;
  Watch(loader->LoadAssetAsync<Template>("Crate"), text);
  Watch(loader->LoadAssetAsync<Template>(AssetKey::Object("Crate")), object);
  runtime.RunFrames(1);
  EXPECT_EQ(loader->assetLoaderObjects_strKey.size(), 1u);
  EXPECT_EQ(loader->assetLoaderObjects_objKey.size(), 1u);
  EXPECT_EQ(Engine::Addressables::ReferenceCount("Crate"), 2);
}

TEST_F(AssetLoaderTest, ReleasingASceneKeepsRecordsThatLiveObjectsOfOtherScenesUse) {
  Engine::SceneManager::Register("Level", [](Engine::Scene&) {});
  Engine::SceneManager::LoadScene("Level");
  runtime.RunFrames(1);
  ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "Level");

  std::map<std::string, Holder> holders;
  for (const char* key : {"Crate", "Gem", "Local", "Shell"}) {
    loader->LoadAssetAsync<Template>(key).Subscribe([&holders, key](const Holder& h) { holders[key] = h; });
  }
  Outcome sprite;
  // The sprite is loaded but its callback is never given an object, so its record has no user.
  loader->LoadAssetAsync<Engine::Sprite>("Coin").Subscribe([](const auto&) {});
  runtime.RunFrames(1);
  ASSERT_EQ(holders.size(), 4u);

  // Made while Level is the active scene, so it belongs to the scene that is released below.
  auto* inLevel = GameObject::Create("InLevel");
  auto* kept = GameObject::Create("Kept");
  Engine::Object::DontDestroyOnLoad(kept);
  auto* doomed = GameObject::Create("Doomed");
  Engine::Object::DontDestroyOnLoad(doomed);
  // Calling a holder's callback with an object records that object as a user of the asset. The
  // release decides from these records what to keep.
  holders["Crate"]->callback(inLevel);              // only in the closing scene: released
  holders["Gem"]->callback(inLevel);
  holders["Gem"]->callback(kept);                   // a live object elsewhere keeps it
  holders["Local"]->callback(doomed);               // destroyed: keeps nothing
  holders["Shell"]->callback(loader->gameObject());  // the loader's own object keeps nothing
  Engine::Object::Destroy(doomed);
  // Lets the destruction finish before the release looks at the recorded objects.
  runtime.RunFrames(1);

  loader->RemoveUnusedAssets("Level");
  EXPECT_EQ(loader->assetLoaderObjects_strKey.count("Crate"), 0u);
  EXPECT_EQ(loader->assetLoaderObjects_strKey.count("Local"), 0u);
  EXPECT_EQ(loader->assetLoaderObjects_strKey.count("Shell"), 0u);
  EXPECT_EQ(loader->assetLoaderObjects_strKey.count("Coin"), 0u);  // no recorded object at all
  // Must be an assertion: with the key missing, the subscript below would insert an empty record
  // and then dereference it.
  ASSERT_EQ(loader->assetLoaderObjects_strKey.count("Gem"), 1u);
  const auto& gem = *loader->assetLoaderObjects_strKey["Gem"];
  ASSERT_TRUE(gem.assignedReferences.has_value());
  EXPECT_EQ(gem.assignedReferences->size(), 1u);  // the closing scene's object left the list
  EXPECT_EQ(Engine::Addressables::ReferenceCount("Crate"), 0);
  EXPECT_EQ(Engine::Addressables::ReferenceCount("Gem"), 1);
  EXPECT_EQ(Engine::Addressables::ReferenceCount("Coin"), 0);
}

TEST_F(AssetLoaderTest, CopiesMakeTheContentTheyName) {
  // Replaces the fixture's plain Shell with one that carries a content holder and a child node to
  // put the content under.
  Engine::Templates::Register("Shell", [] {
    auto* root = GameObject::Create("Shell");
    auto* mount = GameObject::Create("Mount", root->transform());
    auto* holder = root->AddComponent<RuntimeAssetContentHolder>();
    auto pair = std::make_shared<RuntimeAssetContentPair>();
    pair->parentTransform = mount->transform();
    // The four cases in order: a blank address is skipped even though it is compulsory; Gem is
    // compulsory and made; Remote is optional and not on the device, so it is skipped; Local is
    // optional but present, so it is made.
    for (auto [address, compulsory] : std::vector<std::pair<const char*, bool>>{
             {" ", true}, {"Gem", true}, {"Remote", false}, {"Local", false}}) {
      auto data = std::make_shared<RuntimeAssetContentPair::ContentData>();
      data->contentAddress = address;
      data->isCompusoryLoad = compulsory;
      pair->contentAddressData.push_back(data);
    }
    holder->dynamicContentPairs.push_back(pair);
    return root;
  });
  auto* parent = GameObject::Create("Parent");
  GameObject* made = nullptr;
  loader->StartRoutine(loader->InstantiateGameObjectAsync("Shell", parent->transform(), nullptr,
                                                          [&](GameObject* go) { made = go; }));
  // The routine spreads its work over frames: loading Shell, copying it, then loading and making
  // the inner content.
  runtime.RunFrames(8);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name, "Shell");
  EXPECT_EQ(made->transform()->parent(), parent->transform());
  // Read from the copy, since the loaded flags are set on the copy's own records.
  const auto* holder = made->GetComponent<RuntimeAssetContentHolder>();
  const auto& entries = holder->dynamicContentPairs[0]->contentAddressData;
  EXPECT_FALSE(entries[0]->isContentLoaded);
  EXPECT_TRUE(entries[1]->isContentLoaded);
  EXPECT_FALSE(entries[2]->isContentLoaded);  // not on the device: not made
  EXPECT_TRUE(entries[3]->isContentLoaded);
  std::vector<std::string> children;
  auto* mount = made->transform()->Find("Mount");
  ASSERT_NE(mount, nullptr);
  for (int i = 0; i < mount->childCount(); ++i) children.push_back(mount->GetChild(i)->gameObject()->name);
  // The children stand in the order of their entries, without gaps for the skipped ones.
  EXPECT_EQ(children, (std::vector<std::string>{"Gem", "Local"}));
}

// Both keys are requested in the same way, and the log line is what tells them apart: it must
// appear for Remote and not for Crate.
TEST_F(AssetLoaderTest, DependencyDownloadsRunOnlyForContentNotOnTheDevice) {
  loader->DownloadDependenciesAsync("Crate");
  loader->DownloadDependenciesAsync("Remote");
  runtime.RunFrames(3);
  const std::string loaded = "[AssetLoader] - DownloadDependenciesAsync, loadDependency is loaded. prefabAddress:";
  EXPECT_TRUE(log.Has(loaded + "Remote", Engine::LogType::Log));
  EXPECT_FALSE(log.Has(loaded + "Crate", Engine::LogType::Log));
}

TEST(AssetCatalogInfo, JsonKeysAreTheFieldNames) {
  AssetCatalogInfo_Serialize_RemoteConfig config;
  config.assetCatalogInfo.resize(1);
  config.assetCatalogInfo[0].URLInfo_Prod.URL = "https://cdn.example/catalog.json";
  // The key is spelled exactly as the field is, so renaming the field would change the JSON that
  // is read and written.
  config.assetCatalogInfo[0].slientLabels = {"Habitats"};
  const auto json = System::ToJson(config);
  const auto& info = json.at("assetCatalogInfo").at(0);
  EXPECT_EQ(info.at("URLInfo_Prod").at("URL"), "https://cdn.example/catalog.json");
  EXPECT_EQ(info.at("slientLabels").at(0), "Habitats");
  // This field was never set, yet it is written: default values are not left out.
  EXPECT_TRUE(info.contains("isCacheReady_localVar"));
  const auto back = System::FromJson<AssetCatalogInfo_Serialize_RemoteConfig>(json);
  EXPECT_EQ(back.assetCatalogInfo[0].URLInfo_Prod.URL, config.assetCatalogInfo[0].URLInfo_Prod.URL);
}

}  // namespace
}  // namespace HW::Core
