/*
 * Flies homing bombs over a painted 5 by 5 board and checks how they aim, wait, change target,
 * pause, blast and let go. The objectives in AimGame steer the choice of target, and the recorded
 * homing impacts tell whether and where a bomb landed. Launch puts a bomb on the board and Fly
 * runs frames until it is released. The random bulge of the curves comes from a seed set in the
 * fixture, so flights repeat from run to run.
 */
#include "matchthree/mechanics/homing/HomingBomb.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/mechanics/homing/TogglePauseHomingBomb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/audio/AudioSource.h"
#include "testing/board/BoardDamageTestSupport.h"
#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

class AimGame : public RecordingGame {
 public:
  std::map<std::pair<int32_t, int32_t>, EBlockType> objectives;
  // Answers 0 and fills in the type for a listed cell. For others it answers -1 and leaves
  // blockType untouched.
  int32_t VictoryConditionNum(const TileCoordinate& cell, EBlockType& blockType) const override {
    auto it = objectives.find({cell.x(), cell.y()});
    if (it == objectives.end()) return -1;
    blockType = it->second;
    return 0;
  }
  size_t Count(ParticleEffectType effect) const { return Of(effect).size(); }
  bool IsSFXEnabled() const override { return sfx; }
  bool sfx = false;
};

class HomingBombTest : public ::testing::Test {
 protected:
  HomingBombTest() {
    game = Engine::GameObject::Create("AimGame")->AddComponent<AimGame>();
    rig.board->matchGame = game;
    rig.Paint({"abcab", "bcabc", "cabca", "abcab", "bcabc"});
    // The corner farthest from (0, 0), where most tests launch, so the expected target is known
    // and the flight is long.
    game->objectives[{4, 4}] = EBlockType::HourGlass;
    Engine::Random::InitState(3);
  }

  HomingBomb* Launch(int32_t x, int32_t y, float delay, EBlockType attached = EBlockType::None) {
    auto* bomb = Engine::GameObject::Create("Bomb")->AddComponent<HomingBomb>();
    bomb->Initial(*rig.board, TileCoordinate(x, y), delay, attached);
    return bomb;
  }
  // False when the frames run out first, so an endless flight fails the test instead of hanging
  // it.
  bool Fly(HomingBomb* bomb, int frames = 600) {
    return rig.runtime.RunUntil([&] { return bomb->released(); }, frames);
  }

  BoardTestRig rig{5, 5};
  AimGame* game = nullptr;
};

TEST_F(HomingBombTest, FliesToTheBestTargetAndBlastsIt) {
  HomingBomb* bomb = Launch(0, 0, 0.1f);
  // Counted from Initial on, while the bomb is still waiting for its delay.
  EXPECT_EQ(rig.board->DynamicObjects(), 1);
  rig.runtime.RunFrames(30);
  ASSERT_TRUE(bomb->destination());
  EXPECT_EQ(*bomb->destination(), TileCoordinate(4, 4));
  EXPECT_TRUE(rig.At(4, 4)->IsTargetted());
  ASSERT_TRUE(Fly(bomb));
  EXPECT_EQ(game->Count(ParticleEffectType::ParticleEffect_ImpactHoming), 1u);
  EXPECT_EQ(game->Of(ParticleEffectType::ParticleEffect_ImpactHoming)[0].cell, TileCoordinate(4, 4));
  // The mark must go with the bomb, or the cell would still look aimed at.
  EXPECT_FALSE(rig.At(4, 4)->IsTargetted());
  EXPECT_EQ(rig.board->DynamicObjects(), 0);
}

TEST_F(HomingBombTest, MidFlightTheBombIsBetweenItsLaunchCellAndItsTarget) {
  HomingBomb* bomb = Launch(0, 0, 0.0f);
  rig.runtime.RunFrames(40);
  ASSERT_FALSE(bomb->released());
  const Vector2 at = bomb->currentPos();
  // The way runs along the diagonal from sum 0 to sum 8. The sideways bulge adds to one coordinate
  // what it takes from the other, so x + y shows progress alone, whatever the random part.
  EXPECT_GT(at.x + at.y, 0.5f);
  EXPECT_LT(at.x + at.y, 7.5f);
}

TEST_F(HomingBombTest, ANegativeDelayCountsAsNoDelay) {
  HomingBomb* bomb = Launch(0, 0, -1.0f);
  ASSERT_TRUE(Fly(bomb));
  EXPECT_EQ(game->Count(ParticleEffectType::ParticleEffect_ImpactHoming), 1u);
  EXPECT_EQ(rig.board->DynamicObjects(), 0);
}

TEST_F(HomingBombTest, WithNothingToAimAtOnAnIdleBoardTheBombIsReleasedWithoutABlast) {
  // Every cell but the launch cell is reserved, and the bomb rules out its launch cell itself, so
  // nothing is left to aim at.
  for (int32_t x = 0; x < 5; ++x)
    for (int32_t y = 0; y < 5; ++y)
      if (x != 0 || y != 0) rig.board->turn.ReserveTarget(x, y);
  HomingBomb* bomb = Launch(0, 0, 0.0f);
  ASSERT_TRUE(Fly(bomb, 120));
  EXPECT_EQ(game->Count(ParticleEffectType::ParticleEffect_ImpactHoming), 0u);
  EXPECT_EQ(rig.board->DynamicObjects(), 0);
}

TEST_F(HomingBombTest, AFallingTargetMakesTheBombWaitThenExplode) {
  HomingBomb* bomb = Launch(0, 0, 0.0f);
  rig.runtime.RunFrames(5);
  // Set while the bomb is still on its way, so it finds the block falling when it arrives.
  rig.At(4, 4)->falling = true;
  rig.runtime.RunFrames(300);
  EXPECT_FALSE(bomb->released());
  EXPECT_TRUE(bomb->isArrived());
  rig.At(4, 4)->falling = false;
  // A few frames are enough, because the bomb already sits at the end of its curve and only the
  // falling flag held it.
  ASSERT_TRUE(Fly(bomb, 5));
  EXPECT_EQ(game->Of(ParticleEffectType::ParticleEffect_ImpactHoming).at(0).cell, TileCoordinate(4, 4));
}

TEST_F(HomingBombTest, ATargetLostBeforeArrivalGivesANewTargetAndCurveFromWhereTheBombIs) {
  // Gives the bomb a second place to go once the first target is lost.
  game->objectives[{4, 0}] = EBlockType::RegularTile;
  HomingBomb* bomb = Launch(0, 0, 0.0f);
  rig.runtime.RunFrames(30);
  ASSERT_EQ(*bomb->destination(), TileCoordinate(4, 4));
  // Pursuit looks at this state only at the end of the curve. The bomb therefore reaches (4, 4)
  // first and turns there, which is why the new curve starts far from the launch cell.
  rig.At(4, 4)->CurrBlockState = BlockState::Invincible;
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return *bomb->destination() != TileCoordinate(4, 4); }, 600));
  EXPECT_EQ(*bomb->destination(), TileCoordinate(4, 0));
  rig.runtime.RunFrames(1);  // the new curve is drawn on the next frame
  const Vector2 start = bomb->controlPoints().front();
  EXPECT_GT((start - Vector2{0.0f, 0.0f}).sqrMagnitude(), 1.0f);  // not from the launch cell
  ASSERT_TRUE(Fly(bomb));
  EXPECT_EQ(game->Of(ParticleEffectType::ParticleEffect_ImpactHoming).at(0).cell, TileCoordinate(4, 0));
}

TEST_F(HomingBombTest, SelectingABlockStopsEveryBombInTheAir) {
  // One objective for each bomb.
  game->objectives[{4, 0}] = EBlockType::RegularTile;
  HomingBomb* first = Launch(0, 0, 0.0f);
  HomingBomb* second = Launch(0, 4, 0.0f);
  rig.runtime.RunFrames(25);
  rig.board->ChangeState(MatchThreeState::SelectBlock, true);
  ASSERT_EQ(rig.board->Current(), MatchThreeState::SelectBlock);
  const Vector2 a = first->currentPos(), b = second->currentPos();
  rig.runtime.RunFrames(60);
  // Exactly zero, with no tolerance: during selection the update returns before anything moves.
  EXPECT_EQ((first->currentPos() - a).sqrMagnitude(), 0.0f);
  EXPECT_EQ((second->currentPos() - b).sqrMagnitude(), 0.0f);
  rig.board->ChangeState(MatchThreeState::Idle, true);
  rig.runtime.RunFrames(5);
  EXPECT_GT((first->currentPos() - a).sqrMagnitude(), 0.0f);
  // Two bombs never share a target.
  EXPECT_NE(*first->destination(), *second->destination());
}

TEST_F(HomingBombTest, ACarriedBigBombGoesOffCentredOnTheTarget) {
  game->objectives.clear();
  // In the middle of the board, so all four neighbours checked below exist.
  game->objectives[{2, 2}] = EBlockType::HourGlass;
  HomingBomb* bomb = Launch(0, 0, 0.0f, EBlockType::PowerTileBigBomb);
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return bomb->released(); }, 600));
  // The bomb is released as soon as the blast is started, so a cell counts as hit whether it is
  // queued, already cleared or waiting for a delayed clear.
  QueueView queue(*rig.board);
  // The blast reaches all around the target cell.
  for (const TileCoordinate& cell : {TileCoordinate(1, 2), TileCoordinate(3, 2), TileCoordinate(2, 1),
                                     TileCoordinate(2, 3)})
    EXPECT_TRUE(queue.IsExist(cell) || rig.At(cell.x(), cell.y())->cleared() || rig.At(cell.x(), cell.y())->IsDelayedClear())
        << cell.ToString();
}

TEST_F(HomingBombTest, ThePauseNodeHoldsTheBombInTheAirUntilItLetsItGo) {
  HomingBomb* bomb = Launch(0, 0, 0.0f);
  rig.runtime.RunFrames(20);
  auto* node = Engine::GameObject::Create("Pause")->AddComponent<TogglePauseHomingBomb>();
  node->Object = bomb;
  node->isPause = true;
  EXPECT_EQ(node->Execute(true), ActionBehaviour::ActionState::Success);
  // Taken after the node has run; any later movement would show as a difference.
  const Vector2 held = bomb->currentPos();
  rig.runtime.RunFrames(30);
  EXPECT_EQ(bomb->currentPos().x, held.x);
  EXPECT_EQ(bomb->currentPos().y, held.y);

  node->isPause = false;
  node->Execute(true);
  ASSERT_TRUE(Fly(bomb));
  EXPECT_EQ(game->Count(ParticleEffectType::ParticleEffect_ImpactHoming), 1u);
}

TEST_F(HomingBombTest, LeansTowardsItsTargetAndSoundsFromTakeOffToRelease) {
  HomingBomb* bomb = Launch(0, 0, 0.2f);
  // Adding the source after the launch works because the bomb looks for it only at take-off.
  auto* audio = bomb->gameObject()->AddComponent<Engine::AudioSource>();
  audio->SetEnabled(false);
  rig.runtime.RunFrames(2);
  EXPECT_FALSE(audio->enabled());  // still waiting for its delay
  rig.runtime.RunFrames(60);
  ASSERT_FALSE(bomb->released());
  EXPECT_TRUE(audio->enabled());
  // Its target (4, 4) lies to the right: it leans clockwise.
  EXPECT_LT(bomb->transform()->localRotation(), -5.0f);
  ASSERT_TRUE(Fly(bomb));
  EXPECT_FALSE(audio->enabled());
}

TEST_F(HomingBombTest, AimsAtTheCentreOfATargetOfSeveralCells) {
  rig.board->BlockSetting = Levels::PuzzleBlockSettings::FromJson(
      R"({"BlockSettings": [{"blockType": "LazySusan", "chunk": [{"size": [2, 2], "centerOffset": [0.5, -0.5]}]}]})");
  ASSERT_TRUE(rig.board->BlockSetting);
  HomingBomb* bomb = Launch(0, 0, 5.0f);  // still waiting: only the calls below move its aim
  const auto aimAt = [&](int32_t x, int32_t y) {
    // The order matters: the offset is read from the held block when the final position is set,
    // and added when the current one is. Pursuit isn't running yet, so the test makes this last
    // call itself.
    bomb->SetupTarget(rig.At(x, y));
    const Vector2 cell{static_cast<float>(x), static_cast<float>(y)};
    bomb->SetTargetFinalPos(cell);
    bomb->SetTargetPos(cell);
    return bomb->controlPoints().back();
  };
  rig.At(3, 3)->SetPuzzlePiece(PuzzlePiece(EBlockType::LazySusan, 1, EColorType::None, ETagType::None, 2, 2));
  const Vector2 big = aimAt(3, 3);
  // 3 + 0.5 across and 3 - 0.5 up.
  EXPECT_FLOAT_EQ(big.x, 3.5f);
  EXPECT_FLOAT_EQ(big.y, 2.5f);
  // A single-cell block straight after the large one: the offset has to be back at zero.
  const Vector2 single = aimAt(1, 4);
  EXPECT_FLOAT_EQ(single.x, 1.0f);
  EXPECT_FLOAT_EQ(single.y, 4.0f);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
