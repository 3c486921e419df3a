/*
 * Runs the labelled asset containers against a small catalogue in a headless runtime: two sprites
 * and a template that load, and a key, "Lost", that fails. Most tests use the fixture's sprite
 * container; the last two build a prefab container and the older container of mixed reference
 * kinds. Started loads end when a frame runs, whereas requests that cannot start a load, or whose
 * asset is already there, are answered inside the call. The order and number of recorded callbacks
 * therefore show which path a request took.
 */
#include <gtest/gtest.h>

#include "foundation/assets/AssetContainerScriptableObject.h"
#include "foundation/assets/AssetPrefabContainer.h"
#include "foundation/assets/AssetReferenceContainer.h"
#include "foundation/assets/AssetSpriteContainer.h"
#include "foundation/assets/testing/AddressableSprites.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/assets/AddressablesCatalog.h"
#include "platform/engine/ui/SpriteCatalog.h"

namespace Harrowind::TQV {
namespace {

using Harrowind::Debugger::ErrorHandler;
using SpriteChunk = AssetSpriteContainer::Chunk;

// An empty key leaves the reference null, which gives an entry that is found by its label but has
// nothing to load.
std::shared_ptr<SpriteChunk> Chunk(const std::string& label, const std::string& key) {
  auto chunk = std::make_shared<SpriteChunk>();
  chunk->label = label;
  if (!key.empty()) chunk->asset = std::make_shared<Engine::AssetReferenceSprite>(key);
  return chunk;
}

std::vector<std::string> Labels(const AssetSpriteContainer& c) { return c.FetchLables(); }

class ContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Testing::AddAddressableSprites({"Coin", "Star"});
    Engine::AddressablesCatalog::Add({"Lost", "Sprite", "NoSuchSprite"});
    Engine::Templates::Register("Crate", [] { return Engine::GameObject::Create("Crate"); });
    Engine::AddressablesCatalog::Add({"Crate", "Template", "Crate"});
    sprites = std::make_shared<AssetSpriteContainer>();
    // One entry per case, and the tests rely on the positions: 0 has an empty label, 1 loads, 2
    // fails while loading, 3 has no reference.
    sprites->list = {Chunk("", "Star"), Chunk("coin", "Coin"), Chunk("lost", "Lost"), Chunk("none", "")};
  }

  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  std::shared_ptr<AssetSpriteContainer> sprites;
};

TEST_F(ContainerTest, LabelsAreFoundOrdinallyAndAMissingLabelGivesAbsent) {
  EXPECT_EQ(sprites->GetIndex("coin"), 1);
  EXPECT_EQ(sprites->GetIndex("Coin"), -1);
  EXPECT_EQ(sprites->GetIndex(""), -1);
  ASSERT_NE(sprites->Find(""), nullptr);  // Find does take the empty label
  EXPECT_EQ(sprites->Find("")->GetLabel(), "");

  std::vector<std::pair<bool, bool>> calls;
  const auto record = [&](bool ok, std::shared_ptr<Engine::Sprite> s) { calls.push_back({ok, s != nullptr}); };
  EXPECT_EQ(sprites->LoadAsync("nope", record, ErrorHandler::Response::Custom), nullptr);
  EXPECT_EQ(sprites->LoadAsync("none", record, ErrorHandler::Response::Custom), nullptr);
  // Both calls were answered before returning, with no frame run: an unknown label and an entry
  // without a reference end the same way.
  EXPECT_EQ(calls, (std::vector<std::pair<bool, bool>>{{false, false}, {false, false}}));
  // No load was started, so the error handler is not involved even under policy Custom.
  EXPECT_TRUE(ErrorHandler::pendingErrors().empty());
}

TEST_F(ContainerTest, LoadsReportTheirRealOutcome) {
  std::vector<std::pair<bool, bool>> coin, lost;
  sprites->LoadAsync("coin", [&](bool ok, auto s) { coin.push_back({ok, s != nullptr}); }, ErrorHandler::Response::None);
  // A second call while the load runs waits on the same load.
  sprites->LoadAsync("coin", [&](bool ok, auto s) { coin.push_back({ok, s != nullptr}); }, ErrorHandler::Response::None);
  const auto lostRef = sprites->LoadAsync("lost", [&](bool ok, auto s) { lost.push_back({ok, s != nullptr}); },
                                          ErrorHandler::Response::None);
  runtime.RunFrames(1);
  EXPECT_EQ(coin, (std::vector<std::pair<bool, bool>>{{true, true}, {true, true}}));
  // The second call found a valid handle that was not done and only added its callback, so both
  // share one reference.
  EXPECT_EQ(Engine::Addressables::ReferenceCount("Coin"), 1);
  // Reported once, by the fallback: the failed load takes the branch that releases the handle and
  // does not call the callback itself.
  EXPECT_EQ(lost, (std::vector<std::pair<bool, bool>>{{false, false}}));
  EXPECT_FALSE(lostRef->IsValid());  // the failed handle was released, so it can load again

  // Already loaded: answered at once.
  sprites->LoadAsync("coin", [&](bool ok, auto s) { coin.push_back({ok, s != nullptr}); }, ErrorHandler::Response::None);
  // No frame has run since the call, so the third answer came from inside it.
  EXPECT_EQ(coin.size(), 3u);
  sprites->ReleaseAssetAll();
  // One release is enough to go from 1 to 0, because the answer from the loaded asset took no
  // further reference.
  EXPECT_EQ(Engine::Addressables::ReferenceCount("Coin"), 0);
}

TEST_F(ContainerTest, PreloadAllEndsOnceEveryEntryHasReported) {
  int done = 0;
  sprites->PreloadAll([&] { ++done; });
  runtime.RunFrames(1);
  EXPECT_EQ(done, 1);
  // The flags follow the list order. "none" reports during PreloadAll itself and the other three
  // in the next frame; the early report cannot end the preload because all four reports are
  // awaited.
  EXPECT_EQ(*sprites->loaded, (std::vector<bool>{true, true, false, false}));
  EXPECT_FALSE(sprites->confirmLoadedAll());

  auto empty = std::make_shared<AssetSpriteContainer>();
  empty->PreloadAll([&] { ++done; });
  runtime.RunFrames(1);
  // With no entries there is no report to trigger the callback, so the count stays at 1 from the
  // first container.
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(empty->loaded.has_value() && empty->loaded->empty());
}

TEST_F(ContainerTest, SpritesShowInTheImageThatIsStillThere) {
  auto* kept = Engine::GameObject::Create("Kept")->AddComponent<Engine::Image>();
  auto* gone = Engine::GameObject::Create("Gone")->AddComponent<Engine::Image>();
  std::vector<bool> told;
  sprites->SetSpriteAsync(kept, "coin", [&](bool ok) { told.push_back(ok); });
  sprites->SetSpriteAsync(gone, "coin", [&](bool ok) { told.push_back(ok); });
  sprites->SetSpriteAsync(kept, "missing", [&](bool ok) { told.push_back(ok); });
  // Destroyed while its load is running, so the completion has to notice that the image is gone.
  Engine::Object::DestroyImmediate(gone->gameObject());
  runtime.RunFrames(1);
  // The missing label is answered at once, so its false comes first although it was asked for
  // last. The two loads follow, and the destroyed image's caller is still told true.
  EXPECT_EQ(told, (std::vector<bool>{false, true, true}));
  ASSERT_NE(kept->sprite, nullptr);
  EXPECT_EQ(kept->sprite->name, "Coin");
}

TEST_F(ContainerTest, MergePutsNewLabelsInFront) {
  auto c = std::make_shared<AssetSpriteContainer>();
  c->list = {Chunk("B", "Coin"), Chunk("C", "Coin")};
  // "A" is new and goes in front; "B" is already in the container, so neither of the two items
  // adds another entry.
  c->Merge({Chunk("A", "Star"), Chunk("B", "Star"), Chunk("B", "Star")});
  EXPECT_EQ(Labels(*c), (std::vector<std::string>{"A", "B", "C"}));
  c->Merge({Chunk("C", "Star")});
  EXPECT_EQ(Labels(*c), (std::vector<std::string>{"A", "B", "C"}));
  // Labels are compared with those in the container, not with each other, which is why both get
  // in.
  c->Merge({Chunk("D", "Star"), Chunk("D", "Star")});  // duplicates among the items are all kept
  EXPECT_EQ(Labels(*c), (std::vector<std::string>{"D", "D", "A", "B", "C"}));
}

TEST_F(ContainerTest, SpritesInUseAreReleasedOnce) {
  auto ref = std::make_shared<Engine::AssetReferenceSprite>("Coin");
  auto idle = std::make_shared<Engine::AssetReferenceSprite>("Star");
  ref->LoadAssetAsync();
  runtime.RunFrames(1);
  AssetSpriteContainer::AddInUsed(ref);
  AssetSpriteContainer::AddInUsed(ref);
  AssetSpriteContainer::AddInUsed(idle);
  AssetSpriteContainer::AddInUsed(nullptr);
  // Four calls leave two entries: the repeated reference and the null are not stored.
  EXPECT_EQ(AssetSpriteContainer::stockUsed().size(), 2u);
  // The stock is static and shared by all sprite containers, so what a test leaves in it would be
  // seen by the next one.
  AssetSpriteContainer::ReleaseAllUsed();
  EXPECT_TRUE(AssetSpriteContainer::stockUsed().empty());
  EXPECT_EQ(Engine::Addressables::ReferenceCount("Coin"), 0);
  // `idle` was stocked without being loaded; ReleaseAllUsed has to pass over it to keep this
  // warning out of the log.
  EXPECT_FALSE(log.Has("Cannot release a null or unloaded asset.", Engine::LogType::Warning));
}

TEST_F(ContainerTest, PrefabContainerMakesCopiesAndHandsBackFailures) {
  auto prefabs = std::make_shared<AssetPrefabContainer>();
  auto chunk = std::make_shared<AssetPrefabContainer::Chunk>();
  chunk->label = "crate";
  chunk->asset = std::make_shared<Engine::AssetReferenceGameObject>("Crate");
  auto broken = std::make_shared<AssetPrefabContainer::Chunk>();
  broken->label = "broken";
  // The key is catalogued as a sprite that does not exist, so no template can come from it.
  broken->asset = std::make_shared<Engine::AssetReferenceGameObject>("Lost");
  prefabs->list = {chunk, broken};

  std::vector<std::pair<bool, std::string>> calls;
  const auto record = [&](bool ok, Engine::GameObject* go) { calls.push_back({ok, go ? go->name : "-"}); };
  EXPECT_EQ(prefabs->InstantiateAsync("nope", record, ErrorHandler::Response::None), nullptr);
  EXPECT_NE(prefabs->InstantiateAsync("crate", record, ErrorHandler::Response::None), nullptr);
  prefabs->InstantiateAsync("broken", record, ErrorHandler::Response::None);
  runtime.RunFrames(1);
  // Only two calls: the unknown label gave null without calling back, unlike LoadAsync on the
  // sprite container, which reports false.
  EXPECT_EQ(calls, (std::vector<std::pair<bool, std::string>>{{true, "Crate"}, {false, "-"}}));
}

TEST_F(ContainerTest, OlderContainerAndItsUtilities) {
  // The template's constructor is protected, so a derived type is needed to create one.
  struct Older : AssetContainerTemplate<Engine::AssetReferenceSprite, Engine::Sprite> {};
  auto older = std::make_shared<Older>();
  const auto add = [&](const std::string& label, std::shared_ptr<Engine::AssetReference> ref,
                       std::vector<std::string> values) {
    auto c = std::make_shared<AssetContainerScriptableObject::Chunk>();
    c->label = label;
    c->asset = std::move(ref);
    c->values = std::move(values);
    older->list.push_back(c);
  };
  // Two entries share the label "x" but hold different reference kinds, so a lookup by label and
  // one by tag give different results below.
  add("x", std::make_shared<Engine::AssetReferenceGameObject>("Crate"), {"big"});
  add("x", std::make_shared<Engine::AssetReferenceSprite>("Coin"), {"small"});
  add("lost", std::make_shared<Engine::AssetReferenceSprite>("Lost"), {});

  EXPECT_EQ(AssetContainerUtil::Get<Engine::AssetReferenceSprite>(*older, -1), nullptr);
  // The entries are 0 to 2, so 3 is the first index out of range.
  EXPECT_EQ(AssetContainerUtil::Get<Engine::AssetReferenceSprite>(*older, 3), nullptr);
  EXPECT_NE(AssetContainerUtil::Get<Engine::AssetReferenceSprite>(*older, 1), nullptr);
  EXPECT_EQ(AssetContainerUtil::Find<Engine::AssetReferenceSprite>(*older, "x"), nullptr);  // first "x" decides
  EXPECT_NE(AssetContainerUtil::FindFiltered<Engine::AssetReferenceSprite>(*older, "small"), nullptr);
  // The tag is found, but on the GameObject reference, so the cast to a sprite reference gives
  // null.
  EXPECT_EQ(AssetContainerUtil::FindFiltered<Engine::AssetReferenceSprite>(*older, "big"), nullptr);

  std::vector<bool> outcomes;
  // An unknown label gives null and calls nothing, so it adds no outcome to the check below.
  EXPECT_EQ(older->LoadAsync("nope", [&](bool ok, auto) { outcomes.push_back(ok); }), nullptr);
  older->LoadAsync("lost", [&](bool ok, auto) { outcomes.push_back(ok); });
  runtime.RunFrames(1);
  EXPECT_TRUE(outcomes.empty());  // a failure always waits for the dialog
  auto pending = ErrorHandler::TakePendingErrors();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].res, ErrorHandler::Response::Custom);
  // Closing the dialog runs the fallback, which passes on the failure recorded when the load
  // ended.
  pending[0].fallbackAction();
  EXPECT_EQ(outcomes, std::vector<bool>{false});
}

}  // namespace
}  // namespace Harrowind::TQV
