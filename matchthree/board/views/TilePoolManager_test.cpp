// The level's tile pools: views only for block types with a setting, a view given back once (also
// from among others, and when its own listener gives it back first), a release no pool holds, the
// preload that runs once per manager, a block view's placement, and release listeners that run
// once each.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/board/views/TilePoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "testing/board/BoardLogCapture.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Gives each test a manager with pools built from the default catalogue. Members are constructed
// in declaration order, so the log capture and the runtime exist before the catalogue and before
// SetUp asks for the manager, and they are destroyed after the catalogue.
class TilePools : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests use manager without
    // checking it again.
    ASSERT_NE(catalogue, nullptr);
    manager = TilePoolManager::SafeInstance();
    ASSERT_NE(manager, nullptr);
    manager->Create(catalogue);
  }

  BoardLogCapture quiet;
  Engine::HeadlessRuntime runtime;
  std::shared_ptr<Levels::PuzzleBlockSettings> catalogue = Levels::PuzzleBlockSettings::Default();
  TilePoolManager* manager = nullptr;
};

TEST_F(TilePools, OnlyBlockTypesWithASettingGetViews) {
  EXPECT_EQ(manager->gameObject()->name, "TilePoolManager");
  TileController* view = manager->Request(EBlockType::RegularTile);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->transform()->parent(), manager->transform());
  // Three types without a pool. The last two probe the ends of the index check in GetObjectPool:
  // one below zero, one equal to the length of the list.
  EXPECT_EQ(manager->Request(EBlockType::Count), nullptr);
  EXPECT_EQ(manager->Request(static_cast<EBlockType>(-1)), nullptr);
  EXPECT_EQ(manager->Request(static_cast<EBlockType>(static_cast<int32_t>(catalogue->BlockSettings.size()))), nullptr);
  // Takes the first empty entry of the settings and expects no view for that type value. If the
  // catalogue has no empty entry, this loop checks nothing.
  for (int32_t t = 0; t < static_cast<int32_t>(catalogue->BlockSettings.size()); ++t) {
    if (catalogue->BlockSettings[static_cast<size_t>(t)]) continue;
    EXPECT_EQ(manager->Request(static_cast<EBlockType>(t)), nullptr) << t;
    break;
  }
}

TEST_F(TilePools, AViewReleasedTwiceGoesBackOnceAndAnUnheldOneIsRefused) {
  TileController* view = manager->Request(EBlockType::Nut);
  ASSERT_NE(view, nullptr);
  TileViewPool* pool = manager->GetObjectPool(EBlockType::Nut);
  ASSERT_NE(pool, nullptr);
  int released = 0;
  view->AddReleaseListener([&](TileController*) { ++released; });
  EXPECT_TRUE(manager->Release(view));
  EXPECT_FALSE(manager->Release(view)) << "no pool holds it any more";
  view->ReleaseForce();
  // Only the first release ran the listener; the refused one and the ReleaseForce after it did
  // not.
  EXPECT_EQ(released, 1);
  // The count covers free views and those handed out, so 1 means the view was neither lost nor
  // pooled twice.
  EXPECT_EQ(pool->ObjectCount(), 1);
  EXPECT_TRUE(pool->ActiveObjects().empty());
  EXPECT_FALSE(view->gameObject()->activeSelf());
  EXPECT_FALSE(manager->Release(nullptr));

  // Handed out again, the same view comes back.
  EXPECT_EQ(manager->Request(EBlockType::Nut), view);
  view->ReleaseForce();
  // The second call must change nothing: a view listed as free twice could be handed to two blocks
  // at once.
  view->ReleaseForce();
  EXPECT_EQ(pool->ObjectCount(), 1);
  EXPECT_TRUE(pool->ActiveObjects().empty());
}

TEST_F(TilePools, AViewAmongOthersGoesBackOnceEvenWhenItsListenerGivesItBackFirst) {
  TileController* first = manager->Request(EBlockType::Nut);
  TileController* middle = manager->Request(EBlockType::Nut);
  TileController* last = manager->Request(EBlockType::Nut);
  ASSERT_TRUE(first != nullptr && middle != nullptr && last != nullptr);
  TileViewPool* pool = manager->GetObjectPool(EBlockType::Nut);
  ASSERT_NE(pool, nullptr);

  // Releasing the middle view makes a wrongly removed node visible, since a neighbour would then
  // be missing from the front or the back.
  middle->ReleaseForce();
  ASSERT_EQ(pool->ActiveObjects().size(), 2u);
  EXPECT_EQ(pool->ActiveObjects().front().get(), first);
  EXPECT_EQ(pool->ActiveObjects().back().get(), last);

  bool givenBack = false;
  // The listener calls the manager while ReleaseForce is still running. The inner release takes
  // the view back, so the outer one must not return it a second time.
  last->AddReleaseListener([&](TileController* view) { givenBack = manager->Release(view); });
  last->ReleaseForce();
  EXPECT_TRUE(givenBack) << "the view was still out when its listener ran";
  ASSERT_EQ(pool->ActiveObjects().size(), 1u);
  EXPECT_EQ(pool->ActiveObjects().front().get(), first);
  // One view is out and two are free; a double return of last would upset this total or the
  // requests below.
  EXPECT_EQ(pool->ObjectCount(), 3);

  // Both free views come out again, once each, before a new one is made.
  EXPECT_EQ(manager->Request(EBlockType::Nut), middle);
  // Free views come out in the order they went back: middle was released before last.
  EXPECT_EQ(manager->Request(EBlockType::Nut), last);
  EXPECT_EQ(pool->ObjectCount(), 3);
  // No free view is left, so the pool has to make a fourth.
  TileController* fresh = manager->Request(EBlockType::Nut);
  EXPECT_TRUE(fresh != first && fresh != middle && fresh != last);
  EXPECT_EQ(pool->ObjectCount(), 4);
}

TEST_F(TilePools, ASecondPreloadDoesNothingNotEvenItsCallback) {
  LevelData level;
  int called = 0;
  manager->Preload(level, [&] { ++called; });
  // The callback has already run when Preload returns here, so the test needs no waiting.
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(manager->IsLoadedAsyncBlocks());
  manager->Preload(level, [&] { ++called; });
  EXPECT_EQ(called, 1);
}

TEST(TileController, ABlockViewIsCentredOnItsCells) {
  Engine::HeadlessRuntime runtime;
  auto* view = Engine::GameObject::Create("View")->AddComponent<TileController>();
  // The expected offset is half of size minus one, to the right and downwards: 2x3 gives (2-1)/2 =
  // 0.5 and -(3-1)/2 = -1, while 1x1 stays at the origin.
  const std::pair<Vector2Int, Engine::Vector3> cases[] = {
      {{1, 1}, {0.0f, 0.0f, 0.0f}}, {{2, 3}, {0.5f, -1.0f, 0.0f}}, {{3, 2}, {1.0f, -0.5f, 0.0f}}};
  for (const auto& [size, expected] : cases) {
    view->UpdateCenterPosition(size);
    EXPECT_EQ(view->transform()->localPosition(), expected) << size.x << "x" << size.y;
  }
}

// The listener lists trade storage with a spare between runs; a listener added during a run, or a
// run started inside one, must still see each listener exactly once.
TEST(TileController, EachReleaseListenerRunsOnceAndOneAddedMeanwhileWaitsForTheNextRun) {
  Engine::HeadlessRuntime runtime;
  auto* view = Engine::GameObject::Create("View")->AddComponent<TileController>();
  std::vector<char> calls;
  // The rounds share one view, so a listener left over from one round would show up as an extra
  // call in the next.
  for (int round = 0; round < 3; ++round) {
    calls.clear();
    view->AddReleaseListener([&](TileController* released) {
      calls.push_back('a');
      // Added while the outer run is under way, so the nested Cleanup runs just this one. The
      // outer run then goes on to 'c', which gives a, b, c.
      released->AddReleaseListener([&](TileController*) { calls.push_back('b'); });
      released->Cleanup();
    });
    view->AddReleaseListener([&](TileController*) { calls.push_back('c'); });
    view->Cleanup();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'b', 'c'})) << "round " << round << ": the inner run takes the added one";
    view->Cleanup();
    EXPECT_EQ(calls.size(), 3u) << "round " << round << ": nothing is left to run";
  }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
