// The level's objectives on small boards: which condition a cell serves and when a condition is
// open, the first open condition taking a piece, pieces already targeted counting as cleared,
// where counted pieces fly, and one piece per objective type.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/levelgen/LevelSource.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/MatchThreeObjectivesManager.h"
#include "matchthree/play/testing/RecordingLevelHud.h"
#include "platform/engine/scene2d/Camera.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Objectives.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using Option = MatchThreeObjectivesManager::FindOption;

const char* const kPicture =
    "Y B G R Y\n"
    "B G R Y B\n"
    "G R Y B G\n"
    "R Y B G R\n";

class ObjectivesTest : public ::testing::Test {
 protected:
  void Load(const std::string& goals, ELevelType type = ELevelType::Collect,
            std::function<void(LevelData&)> change = nullptr) {
    LevelData level = LevelSource::Parse("limit 20\ncolors Red Green Blue Yellow White\n" + goals + "board\n" + kPicture,
                                         "test.txt");
    level.setting.levelType = type;
    if (change) change(level);
    rig.Load(std::move(level));
    manager = rig.game->objectives();
    ASSERT_NE(manager, nullptr);
  }

  // The first cell holding a regular tile of the colour.
  TileCoordinate CellOf(EColorType color) const {
    for (MatchThreeBlock* block : rig.board->BlockGridAll())
      if (block->blockType() == EBlockType::RegularTile && block->ColorType() == color) return *block->tilePos();
    ADD_FAILURE() << "no tile of the colour";
    return {};
  }

  void CountCleared(EColorType color) {
    rig.board->statistics.IncClearBlockCount(PuzzlePiece(EBlockType::RegularTile, 0, color, ETagType::None, 1, 1),
                                             nullptr, false);
  }

  LevelPlayRig rig{21};
  // After the rig: its runtime starts the engine's log afresh.
  BoardLogCapture log;
  MatchThreeObjectivesManager* manager = nullptr;
};

struct OpenCase {
  int32_t count;
  ELevelType type;
  bool open;
};

class OpenCondition : public ObjectivesTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenCondition, CountsZeroAndMinusOneOnlyInABossAttack) {
  const OpenCase& c = GetParam();
  Load("goal Red 5\n", c.type, [&](LevelData& level) { level.victoryConditions[0].numValue = c.count; });
  EBlockType found = EBlockType::None;
  EXPECT_EQ(manager->VictoryConditionNum(CellOf(EColorType::Red), found, false), c.open ? 0 : -1);
  EXPECT_EQ(found, c.open ? EBlockType::RegularTile : EBlockType::None);
  EXPECT_EQ(manager->TryFlyingObjectives(EBlockLayer::Mid, EBlockType::RegularTile, CellOf(EColorType::Red), 0.0f,
                                         Option::Clear),
            c.open);
}

INSTANTIATE_TEST_SUITE_P(MatchThreeObjectivesManager, OpenCondition,
                         ::testing::Values(OpenCase{0, ELevelType::Collect, false},
                                           OpenCase{-1, ELevelType::Collect, false},
                                           OpenCase{-1, ELevelType::BossAttack, true},
                                           OpenCase{0, ELevelType::BossAttack, false},
                                           OpenCase{5, ELevelType::Collect, true}));

TEST_F(ObjectivesTest, TheFirstOpenConditionForAPieceTakesItThenTheNext) {
  Load("goal Red 1\ngoal Red 3\n");
  ASSERT_EQ(manager->ActiveObjectives.size(), 2u);
  const TileCoordinate red = CellOf(EColorType::Red);
  ASSERT_TRUE(manager->TryFlyingObjectives(EBlockLayer::Mid, EBlockType::RegularTile, red, 0.0f, Option::Clear));
  EXPECT_EQ(manager->ActiveObjectives[0].count, 1);
  EXPECT_EQ(manager->ActiveObjectives[1].count, 0);
  EXPECT_TRUE(manager->IsCompleted) << "the first condition's last piece";
  CountCleared(EColorType::Red);
  EBlockType found = EBlockType::None;
  EXPECT_EQ(manager->VictoryConditionNum(red, found, false), 1);
  ASSERT_TRUE(manager->TryFlyingObjectives(EBlockLayer::Mid, EBlockType::RegularTile, red, 0.0f, Option::Clear));
  EXPECT_EQ(manager->ActiveObjectives[1].count, 1);
  // The wrong layer counts nothing.
  EXPECT_FALSE(manager->TryFlyingObjectives(EBlockLayer::Back, EBlockType::RegularTile, red, 0.0f, Option::Clear));
}

// A homing bomb's target counts as cleared: a second bomb looks for another objective.
TEST_F(ObjectivesTest, APieceAlreadyTargetedCountsAsClearedWhenAsked) {
  Load("goal Red 1\ngoal Blue 1\n");
  MatchThreeBlock* redTile = rig.board->GetBlock(CellOf(EColorType::Red));
  MatchThreeBlock* attacker = rig.board->GetBlock(CellOf(EColorType::Yellow));
  rig.board->AddTargetted(redTile, attacker);
  EBlockType found = EBlockType::None;
  EXPECT_EQ(manager->VictoryConditionNum(*redTile->tilePos(), found, false), 0);
  EXPECT_EQ(manager->VictoryConditionNum(*redTile->tilePos(), found, true), -1);
  // The board's question counts the targets.
  EXPECT_EQ(rig.game->VictoryConditionNum(*redTile->tilePos(), found), -1);
  EXPECT_EQ(rig.game->VictoryConditionNum(CellOf(EColorType::Blue), found), 1);
  rig.board->RemoveTarggeted(attacker);
  EXPECT_EQ(rig.game->VictoryConditionNum(*redTile->tilePos(), found), 0);
}

// Four slots on the HUD: the fifth objective's pieces fly to the controller's default point.
TEST_F(ObjectivesTest, PiecesFlyToTheirSlotAndTheFifthToTheDefaultPoint) {
  auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
  camera->gameObject()->tag = "MainCamera";
  camera->orthographic = true;
  RecordingLevelHud hud;
  ILevelHud::Register(camera, &hud);
  Load("goal Red 2\ngoal Green 2\ngoal Blue 2\ngoal Yellow 2\ngoal White 2\n");
  ASSERT_EQ(manager->ActiveObjectives.size(), 5u);
  EXPECT_EQ(hud.objectiveTypes[3], static_cast<int32_t>(manager->ActiveObjectives[3].type));

  const TileCoordinate yellow = CellOf(EColorType::Yellow);
  rig.board->GetBlock(yellow)->SetBlockType(EBlockType::RegularTile, EColorType::White);
  ASSERT_TRUE(manager->TryFlyingObjectives(EBlockLayer::Mid, EBlockType::RegularTile, yellow, 0.0f, Option::Clear));
  ASSERT_TRUE(manager->TryFlyingObjectives(EBlockLayer::Mid, EBlockType::RegularTile, CellOf(EColorType::Red), 0.0f,
                                           Option::Clear));
  ASSERT_EQ(manager->Flights().size(), 2u);
  EXPECT_EQ(manager->Flights()[0]->conditionIndex, 4);
  EXPECT_EQ(manager->Flights()[0]->target, rig.game->TargetPosDefault);
  EXPECT_NE(manager->Flights()[1]->target, rig.game->TargetPosDefault);
  EXPECT_EQ(rig.board->GetCountDynamicObject(DynamicObjectKind::FlyingObjective), 2);

  // Landed, the pieces leave the board's moving objects and their slot shows what is left.
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return manager->Flights().empty(); }, 300));
  EXPECT_EQ(rig.board->GetCountDynamicObject(DynamicObjectKind::FlyingObjective), 0);
  ASSERT_FALSE(hud.objectiveItems.empty());
  EXPECT_EQ(hud.objectiveItems.back(), (std::pair<int32_t, std::string>{0, "1"}));
  ILevelHud::Register(nullptr, nullptr);
}

// Two records for one objective type: the first one's piece is kept, the second is logged.
TEST_F(ObjectivesTest, ASecondRecordForAnObjectiveTypeIsLeftOut) {
  auto extra = std::make_shared<SheetTable<Objectives::Data>>();
  auto row = std::make_shared<Objectives::Data>();
  row->objectiveType = EUIObjectiveTypes::OrangeTile;
  row->blockType = EBlockType::None;
  row->colorType = EColorType::Gem;
  extra->Add("OrangeTileAgain", row);
  DataTable::UpdateTable(extra);
  Load("goal Red 3\n");
  const PuzzlePiece& kept = manager->ObjectivePiece.at(EUIObjectiveTypes::OrangeTile);
  EXPECT_EQ(kept.blockType, EBlockType::RegularTile);
  EXPECT_EQ(kept.colorType, EColorType::Red);
  EXPECT_TRUE(log.Contains("second record for OrangeTile"));
  EXPECT_EQ(manager->GetObjectiveState(manager->ActiveObjectives[0]), 3);
}


// A line of four turns one of its tiles into a rocket: that tile counts toward the objective once,
// like the three that clear, so the objective never counts more tiles than the board cleared.
TEST_F(ObjectivesTest, ATileTurningIntoAPowerTileCountsOnce) {
  LevelData level = LevelSource::Parse(
      "limit 20\ncolors Green Blue Yellow White\ngoal Red 30\nboard\n"
      "Y G B G Y\n"
      "B G R Y B\n"
      "R R Y R G\n"
      "G B G B Y\n",
      "test.txt");
  level.setting.levelType = ELevelType::Collect;
  rig.Load(std::move(level));
  manager = rig.game->objectives();
  ASSERT_TRUE(rig.Settle(600));
  // The yellow between the reds, and the red next to it in its column.
  MatchThreeBlock* yellow = nullptr;
  MatchThreeBlock* red = nullptr;
  for (int32_t y = 0; y < rig.board->gridY && yellow == nullptr; ++y) {
    const auto colour = [&](int32_t x, int32_t yy) {
      const MatchThreeBlock* b = rig.board->GetBlock(x, yy);
      return b != nullptr ? b->ColorType() : EColorType::None;
    };
    if (colour(0, y) == EColorType::Red && colour(1, y) == EColorType::Red && colour(2, y) == EColorType::Yellow &&
        colour(3, y) == EColorType::Red) {
      yellow = rig.board->GetBlock(2, y);
      for (const int32_t dy : {-1, 1})
        if (colour(2, y + dy) == EColorType::Red) red = rig.board->GetBlock(2, y + dy);
    }
  }
  ASSERT_NE(yellow, nullptr);
  ASSERT_NE(red, nullptr);
  ASSERT_TRUE(rig.Swap(red, yellow));
  ASSERT_TRUE(rig.Settle(900));
  const int32_t cleared = rig.board->GetClearedBlockCount(EBlockType::RegularTile, EColorType::Red, false);
  EXPECT_GE(cleared, 4);
  EXPECT_EQ(manager->ActiveObjectives[0].count, cleared);
  EXPECT_EQ(manager->ActiveObjectives[0].arrived, cleared);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
