// The hydrant with its pipes, the turntable, planers and tile chunks, each laid over a small board.
#include <gtest/gtest.h>

#include <cmath>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/board/views/TilemapController.h"
#include "matchthree/mechanics/groups/TileBlockObject.h"
#include "matchthree/mechanics/layers/LayerBlockTemplates.h"
#include "matchthree/mechanics/obstacles/FireHydrantObject.h"
#include "matchthree/mechanics/obstacles/LazySusanBlock.h"
#include "matchthree/mechanics/obstacles/PathBlockObject.h"
#include "matchthree/mechanics/obstacles/WoodPlanerBlock.h"
#include "platform/engine/Transform.h"
#include "testing/board/BoardDamageTestSupport.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/GroupTestSupport.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using T = EBlockType;

// Lays a hydrant and its pipes along one row and counts clears from the captured log, so that a
// second clear would show, which a cleared flag cannot tell.
class HydrantTest : public ::testing::Test {
 protected:
  BoardTestRig rig{5, 1};
  BoardLogCapture log;
  std::shared_ptr<FireHydrantObject> hydrant;
  std::vector<std::shared_ptr<PathBlockObject>> pipes;

  // The hydrant at (0, 0) heads its own path, then pipes at (1, 0) onwards.
  void Build(int32_t pipeCount) {
    hydrant = std::make_shared<FireHydrantObject>(0, 0, Sized(T::FireHydrant, 1, 1, 1));
    hydrant->SetOwner(hydrant);
    rig.At(0, 0)->SetPuzzlePiece(Sized(T::FireHydrant, 1, 1, 1));
    hydrant->Attach(rig.At(0, 0));
    // The hydrant is the first path piece. It is not of the companion type, so it joins childrens
    // but not the members: Build(2) gives 3 path pieces and a ReferCount of 2.
    hydrant->Add(hydrant);
    for (int32_t x = 1; x <= pipeCount; ++x) {
      auto pipe = std::make_shared<PathBlockObject>(x, 0, Sized(T::WaterPipes, 0, 1, 1));
      rig.At(x, 0)->SetPuzzlePiece(Sized(T::WaterPipes, 0, 1, 1));
      hydrant->Add(pipe);
      pipe->Attach(rig.At(x, 0));
      // pipes[i] stands at (i + 1, 0).
      pipes.push_back(pipe);
    }
  }
  int32_t Clears() const {
    int32_t n = 0;
    for (const std::string& line : log.lines) n += line.find("FireHydrantObject: <color=red>Terminate") != std::string::npos;
    return n;
  }
};

TEST_F(HydrantTest, OnlyPipesAreMembersAndAHitOnTheHydrantDoesNothingWhilePipesRemain) {
  Build(2);
  EXPECT_EQ(hydrant->childrens.size(), 3u);
  EXPECT_EQ(hydrant->ReferCount(), 2);
  EXPECT_FALSE(HitCell(rig, 0, 0, KeyId::NewKey()));
  EXPECT_EQ(rig.At(0, 0)->Number(), 1);
  EXPECT_FALSE(rig.At(0, 0)->cleared());
  // A transformed hit leaves a pipe as it was; one hit connects it, a second does nothing more.
  pipes[0]->TakeDamage(DamageType::Transformed, KeyId::NewKey(), 0.0f, T::RegularTile);
  EXPECT_FALSE(pipes[0]->isDamaged);
  // False although the hit connects the pipe: a pipe never reports itself destroyed. The count
  // falls from 2 to 1 because it leaves the members.
  EXPECT_FALSE(HitCell(rig, 1, 0, KeyId::NewKey()));
  EXPECT_TRUE(pipes[0]->isDamaged);
  EXPECT_EQ(hydrant->ReferCount(), 1);
  // A fresh key, so it is isDamaged and not a repeated key that turns this hit away.
  pipes[0]->TakeDamage(DamageType::Cleared, KeyId::NewKey(), 0.0f, T::RegularTile);
  EXPECT_EQ(hydrant->ReferCount(), 1);
}

TEST_F(HydrantTest, TwoPipesConnectedInOneMoveClearTheHydrantOnce) {
  Build(3);
  // The third path piece first: the water waits for the pipe before it.
  HitCell(rig, 2, 0, KeyId::NewKey());
  rig.runtime.RunFrames(2);
  EXPECT_FALSE(hydrant->IsWaterRunning());
  EXPECT_EQ(Clears(), 0);

  const auto move = KeyId::NewKey();
  HitCell(rig, 1, 0, move);
  EXPECT_TRUE(hydrant->IsWaterRunning());
  HitCell(rig, 3, 0, move);  // finds the water running: its request is dropped
  EXPECT_EQ(hydrant->ReferCount(), 0);
  // The callback of the hit on (1, 0) does the clearing: it reads ReferCount when it is called,
  // and by then the third pipe has taken it to 0. The dropped request is therefore not missed.
  rig.runtime.RunUntil([&] { return !hydrant->IsWaterRunning(); }, 200);
  for (const auto& pipe : pipes) EXPECT_TRUE(pipe->isWatered);
  EXPECT_EQ(Clears(), 1);
  rig.runtime.RunFrames(3);
  EXPECT_EQ(Clears(), 1);
  for (int32_t x = 0; x <= 3; ++x) EXPECT_TRUE(rig.At(x, 0)->cleared()) << x;
}

TEST_F(HydrantTest, WaterStopsAtTheFirstOpenPipe) {
  Build(4);
  // The far pipe goes first so that one run covers both. The pipes at (3, 0) and (4, 0) stay
  // members, so the callback finds a ReferCount of 2 and leaves the hydrant alone.
  HitCell(rig, 2, 0, KeyId::NewKey());
  HitCell(rig, 1, 0, KeyId::NewKey());
  rig.runtime.RunUntil([&] { return !hydrant->IsWaterRunning(); }, 200);
  EXPECT_TRUE(pipes[0]->isWatered);
  EXPECT_TRUE(pipes[1]->isWatered);
  EXPECT_FALSE(pipes[2]->isWatered);
  EXPECT_EQ(Clears(), 0);
}

TEST_F(HydrantTest, APathOfFewerThanThreePiecesStillRunsItsWater) {
  Build(1);
  // Hydrant plus one pipe, the shortest path that has water to run; its single hit empties the
  // member list.
  ASSERT_EQ(hydrant->childrens.size(), 2u);
  HitCell(rig, 1, 0, KeyId::NewKey());
  rig.runtime.RunUntil([&] { return !hydrant->IsWaterRunning(); }, 200);
  EXPECT_TRUE(pipes[0]->isWatered);
  EXPECT_EQ(Clears(), 1);
}

// A turntable under the middle square of a 4 by 4 board. Its block is made apart from the grid, so
// rig.At(1, 2) still gives the tile that rides on it.
class SusanTest : public ::testing::Test {
 protected:
  SusanTest() {
    RegisterLayerBlockTemplates();
    rig.board->Res.backBlock = LayerBlockTemplates::Back;
    // The turntable lies under the square (1, 2) .. (2, 1), on a block of its own.
    susanBlock = rig.MakeBlock(1, 2, rig.board->gameObject());
    susanBlock->SetPuzzlePiece(Sized(T::LazySusan, 0, 2, 2));
    susan = std::make_shared<LazySusanBlock>(1, 2, Sized(T::LazySusan, 0, 2, 2));
    susan->SetOwner(susan);
    susan->Attach(susanBlock);
  }
  MatchBaseBlock* PutBack(int32_t x, int32_t y) {
    MatchBaseBlock* back = rig.board->CreateBackBlock(ELayerZ::BackGrid, TileCoordinate(x, y),
                                                      Sized(T::Rubble, 1, 1, 1));
    rig.board->AssignBlockToArray(EBlockLayer::Back, x, y, back);
    return back;
  }
  // The view turns a quarter clockwise about the square's centre, as the "Spin" animation does.
  void TurnView() {
    Engine::Transform* view = susanBlock->blockController->Owner()->transform();
    view->SetLocalPosition({0.5f, -0.5f, 0.0f});
    view->SetLocalRotation(-90.0f);
  }

  BoardTestRig rig{4, 4};
  MatchThreeBlock* susanBlock = nullptr;
  std::shared_ptr<LazySusanBlock> susan;
};

TEST_F(SusanTest, ATurnCarriesTilesAndBackBlocksToTheirNewCellsAndIsNeverHit) {
  ASSERT_NE(susanBlock->blockController->Owner(), nullptr);
  const std::vector<TileCoordinate> cells = susan->SpinCells(*rig.board);
  // Each cell's block ends on the next cell of this list: (1, 2) goes to (2, 2), (2, 1) to (1, 1),
  // and the back block at (2, 2) to (2, 1).
  EXPECT_EQ(cells, (std::vector<TileCoordinate>{{1, 2}, {2, 2}, {2, 1}, {1, 1}}));
  MatchThreeBlock* topLeft = rig.At(1, 2);
  MatchThreeBlock* bottomRight = rig.At(2, 1);
  MatchBaseBlock* back = PutBack(2, 2);
  // The turn is driven by hand here, so the view's own animation stays out of it.
  susanBlock->blockController->Owner()->animator->SetEnabled(false);

  susan->StartSpin(cells);
  EXPECT_FALSE(susan->IsFinish());
  TurnView();
  // One frame lets the spin routine set the tiles upright again; they hang on the view and would
  // otherwise lean with it.
  rig.runtime.RunFrames(1);
  EXPECT_FLOAT_EQ(topLeft->transform()->rotation(), 0.0f) << "tiles stay upright";
  susan->Restore();

  EXPECT_TRUE(susan->IsFinish());
  EXPECT_EQ(rig.At(2, 2), topLeft);
  EXPECT_EQ(*topLeft->tilePos(), TileCoordinate(2, 2));
  EXPECT_EQ(rig.At(1, 1), bottomRight);
  EXPECT_EQ(*bottomRight->tilePos(), TileCoordinate(1, 1));
  EXPECT_EQ(rig.board->GetBackBlock(2, 1), back);
  EXPECT_EQ(*back->tilePos(), TileCoordinate(2, 1));
  // No other back block lands here, so only the emptying pass of Restore can leave the slot null.
  EXPECT_EQ(rig.board->GetBackBlock(2, 2), nullptr) << "the slot the back block left";

  EXPECT_FALSE(susan->TakeDamage(DamageType::Cleared, KeyId::NewKey(), 0.0f, T::PowerTileBigBomb));
}

// Here the animator's state exit calls Restore. The second turn shows that the single subscription
// goes on working and that the view is set upright again: the top left tile goes (1, 2), (2, 2),
// (2, 1) and the bottom left one (1, 1), (1, 2), (2, 2).
TEST_F(SusanTest, TheViewsSpinEndsEachTurnAndTurnsTheTilesAQuarterClockwise) {
  MatchThreeBlock* topLeft = rig.At(1, 2);
  MatchThreeBlock* bottomLeft = rig.At(1, 1);
  susanBlock->blockController->Owner()->UpdateCenterPosition({2, 2});
  rig.runtime.RunFrames(1);  // the new view settles its start-up triggers first
  for (int turn = 1; turn <= 2; ++turn) {
    susan->StartSpin(susan->SpinCells(*rig.board));
    rig.runtime.RunUntil([&] { return susan->IsFinish(); }, 200);
    ASSERT_TRUE(susan->IsFinish()) << "turn " << turn;
  }
  EXPECT_EQ(rig.At(2, 1), topLeft);
  EXPECT_EQ(*topLeft->tilePos(), TileCoordinate(2, 1));
  EXPECT_EQ(rig.At(2, 2), bottomLeft);
  EXPECT_FLOAT_EQ(topLeft->transform()->rotation(), 0.0f);
}

// No block is attached, so StartSpin returns before it fills targets. It also never reaches
// shared_from_this, which would throw for an object on the stack.
TEST_F(SusanTest, AnUnlinkedTurntableDoesNotTurn) {
  LazySusanBlock loose(0, 0, Sized(T::LazySusan, 0, 2, 2));
  loose.StartSpin({{0, 0}});
  EXPECT_TRUE(loose.IsFinish());
}

class PlanerTest : public ::testing::Test {
 protected:
  BoardTestRig rig{3, 1};
  RecordingGame* game = InstallRecordingGame(*rig.board);
};

TEST_F(PlanerTest, OneClearEjectsOnePieceHoweverManyCellsItHits) {
  auto planer = LayGroup<WoodPlanerBlock>(rig, Sized(T::WoodPlaner, 3, 3, 1), 0, 0);
  ASSERT_EQ(planer->ReferCount(), 3);
  const auto blast = KeyId::NewKey();
  HitCell(rig, 1, 0, blast);
  // Same key as the hit before, so it is turned away before any piece is ejected: the count goes
  // from 3 to 2, not to 1, and the three hits of this test make two flights.
  HitCell(rig, 2, 0, blast);
  EXPECT_EQ(planer->ReferCount(), 2);
  EXPECT_EQ(rig.At(0, 0)->Number(), 2);
  HitCell(rig, 1, 0, KeyId::NewKey());
  EXPECT_EQ(planer->ReferCount(), 1);
  EXPECT_EQ(rig.At(0, 0)->Number(), 1);
  // Each ejected piece offered to the objectives as a wood piece.
  ASSERT_EQ(game->flights.size(), 2u);
  EXPECT_EQ(game->flights[0].first.blockType, T::WoodPieces);
}

class ChunkTest : public ::testing::Test {
 protected:
  BoardTestRig rig{3, 1};
  RecordingGame* game = InstallRecordingGame(*rig.board);
};

TEST_F(ChunkTest, ADestroyedHeadClearsItsRecordedTileMapCells) {
  auto* map = Engine::GameObject::Create("Tilemap")->AddComponent<TilemapController>();
  // Every map cell starts filled, so a false read later can only come from the clear.
  Grid2D<bool> cells(3, 1, true);
  map->Initialize({3, 1}, "Block_Shelf", cells);
  rig.board->tileMap = map;
  auto chunk = LayGroup<TileBlockObject>(rig, Sized(T::Shelf, 0, 2, 1), 0, 0);
  // The chunk covers (0, 0) and (1, 0) but gets its one child at (0, 0), so only that cell is
  // recorded and the head's number is 1; (2, 0) lies outside the chunk.
  chunk->AddChild(MakeChild(rig, 0, 0, Sized(T::LazyBedSlot, 1, 0, 0, EColorType::Blue)));
  ASSERT_EQ(rig.At(0, 0)->Number(), 1);
  HitCell(rig, 0, 0, KeyId::NewKey());
  rig.runtime.RunFrames(2);
  EXPECT_FALSE(map->get(0, 0));
  EXPECT_TRUE(map->get(1, 0)) << "not recorded: the chunk had no child there";
  EXPECT_TRUE(map->get(2, 0));
  EXPECT_EQ(game->Of(ParticleEffectType::ParticleEffect_TileDestroy_Shelf).size(), 1u);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
