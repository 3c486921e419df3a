/*
 * Runs the step on its own, with no sequencer: Initalize is called directly and does all its work
 * before it returns. Both tests touch process-wide state, the publisher list or the view model
 * instance, and put it back for whichever test runs next.
 */
#include "backend/loader/ScriptableResourceLoader.h"

#include <gtest/gtest.h>

#include "models/collectibles/CollectibleListViewModel.h"
#include "models/collectibles/StickerBooksService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "session/hub/GameManager.h"
#include "session/ports/testing/ScopedPort.h"

namespace {

TEST(ScriptableResourceLoader, HandsTheStickerBooksToTheGameBeforeItCompletes) {
  Engine::HeadlessRuntime runtime;
  const Ports::Testing::ScopedPort<Ports::IStickerBooks> books{std::make_shared<StickerBooksService>()};
  // Cleared first, so a view model left by an earlier test cannot satisfy the checks below.
  CollectibleListViewModel::Instance() = nullptr;
  auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  auto* step = Engine::GameObject::Create("ScriptableResourceLoader")->AddComponent<ScriptableResourceLoader>();
  ASSERT_TRUE(step->Initalize());
  EXPECT_TRUE(step->IsCompleted());
  ASSERT_NE(CollectibleListViewModel::Instance(), nullptr);
  EXPECT_EQ(manager->CollectiblesData, CollectibleListViewModel::Instance());
  EXPECT_NE(CollectibleListViewModel::Instance()->GetCollectionViewModel("collection_1"), nullptr);
  CollectibleListViewModel::Instance() = nullptr;
}

TEST(ScriptableResourceLoader, RunsEveryRegisteredPublisherBeforeItCompletes) {
  Engine::HeadlessRuntime runtime;
  // A copy, not a reference: the list is static and the assignment below replaces its entries.
  auto saved = ScriptableResourceLoader::Publishers();
  std::vector<int> order;
  ScriptableResourceLoader::Publishers() = {[&] { order.push_back(1); }, [&] { order.push_back(2); }};
  auto* step = Engine::GameObject::Create("ScriptableResourceLoader")->AddComponent<ScriptableResourceLoader>();
  ASSERT_TRUE(step->Initalize());
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  // The test's lambdas refer to the local order, so they must leave the static list before it
  // goes.
  ScriptableResourceLoader::Publishers() = std::move(saved);
  CollectibleListViewModel::Instance() = nullptr;
}

}  // namespace
