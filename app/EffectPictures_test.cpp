// The level's effects drawn over the board through the offscreen renderer: a small bomb's blast
// shows its effect objects above the tiles around it, and the hammer booster's icon is on screen
// over its target cell while it swings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/LevelSceneStart.h"
#include "app/LevelScene.h"
#include "app/PlaceholderScenes.h"
#include "app/testing/SettledLevelBoard.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/finale/BoardFinaleSweeps.h"
#include "matchthree/play/BoosterAnimationController.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "matchthree/play/effects/FxObject.h"
#include "matchthree/play/effects/SpriteEffect.h"
#include "platform/engine/anim/Animator.h"
#include "matchthree/play/testing/FakeBoosterLevel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "session/hub/GameData.h"

namespace Dwimbles {
namespace {

namespace M3 = Harrowind::TQV::MatchThree;
using Harrowind::TQV::BoosterType;

// Works on the real first level drawn offscreen. The tests mostly read pixels with an effect and
// without it, so each begins with a settled board, where tiles moving by themselves can't be
// mistaken for the effect.
class EffectPicturesTest : public ::testing::Test {
 protected:
  // The first level, chosen by the session, settled on the screen; null when it never settles.
  M3::MatchThreeBoard* Settled() { return SettledBoardOf(runtime, "Level0001"); }
  // Writes a picture only when DW_SHOT_DIR names a folder; otherwise it does nothing, and no check
  // depends on it.
  void Keep(const std::string& name) {
    if (const char* dir = std::getenv("DW_SHOT_DIR"); dir != nullptr && *dir != '\0')
      canvas.device()->SaveScreenshot((std::filesystem::path(dir) / name).string());
  }
  // Adds up the channel differences and leaves alpha out. (200, 100, 50) and (210, 105, 58) differ
  // by 10 + 5 + 8 = 23 and are the same; one step more and they are not.
  static bool Same(Engine::Color32 a, Engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24;
  }
  // The canvas's pixels in a square of the given half size (points) round a world point.
  std::vector<Engine::Color32> Patch(Engine::Vector3 world, float half) {
    const Engine::Vector2 at = OnCanvas(world);
    std::vector<Engine::Color32> pixels;
    // Samples every second point in a fixed order, so two patches of the same size can be compared
    // entry by entry. A half size of 12 gives 13 by 13, or 169 samples.
    for (float dx = -half; dx <= half; dx += 2.0f)
      for (float dy = -half; dy <= half; dy += 2.0f) pixels.push_back(canvas.PixelAt({at.x + dx, at.y + dy}));
    return pixels;
  }
  // Pairs the samples by index and stops at the shorter list; both patches must come from the same
  // place and size for the count to mean anything.
  static int Changed(const std::vector<Engine::Color32>& before, const std::vector<Engine::Color32>& after) {
    int count = 0;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i) count += Same(before[i], after[i]) ? 0 : 1;
    return count;
  }

  // The order of these members matters: the start takes the canvas's device, so the canvas has to
  // be constructed before it and destroyed after it.
  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  Engine::HeadlessRuntime runtime;
  LevelSceneStart start{canvas.device()};
};

TEST_F(EffectPicturesTest, ABombsBlastShowsEffectObjectsOverTheBoard) {
  ASSERT_TRUE(canvas.ok());
  M3::MatchThreeBoard* board = Settled();
  ASSERT_NE(board, nullptr);
  M3::MatchFXController* fx = M3::MatchFXController::Instance();
  ASSERT_NE(fx, nullptr);
  ASSERT_TRUE(fx->Preloaded());
  // The middle of the board, so that the cell has a right-hand neighbour, from which the cell's
  // width on the canvas is measured below.
  const M3::TileCoordinate cell(board->gridX / 2, board->gridY / 2);
  M3::MatchThreeBlock* bomb = board->GetBlock(cell);
  ASSERT_NE(bomb, nullptr);
  // The tile becomes a bomb in place and is drawn before the first reading. The comparison is thus
  // between bomb and blast, not between the old tile and the blast.
  bomb->SetBlockType(EBlockType::PowerTileSmallBomb, EColorType::None);
  runtime.RunFrames(2);
  const Engine::Vector2 at = OnCanvas(bomb->transform()->position());
  const Engine::Color32 before = canvas.PixelAt(at);
  // The cell's warm pixels (orange, red, gold) before and during the blast.
  M3::MatchThreeBlock* right = board->GetBlock(M3::TileCoordinate(cell.x() + 1, cell.y()));
  ASSERT_NE(right, nullptr);
  // Slightly less than half a cell, to keep the neighbours out: with cells 60 points apart the
  // square reaches 27 points each way, and the edge is at 30.
  const float half = (OnCanvas(right->transform()->position()).x - at.x) * 0.45f;
  const auto warm = [&] {
    int count = 0;
    for (float dx = -half; dx <= half; dx += 2.0f)
      for (float dy = -half; dy <= half; dy += 2.0f) {
        const Engine::Color32 c = canvas.PixelAt({at.x + dx, at.y + dy});
        // Warm means red above blue by more than 60. Orange (255, 160, 40) counts, while white and
        // grey have equal channels and don't.
        count += c.r > c.b + 60 ? 1 : 0;
      }
    return count;
  };
  // The bomb's own picture may have warm pixels, so the blast is measured against this count. From
  // 101 the limit is 101 + 50 = 151, and at least 152 are needed.
  const int warmBefore = warm();

  // The clear is entered for the cell, then executed, and then the board is put into its fading
  // state; the blast itself appears in the frames that follow.
  board->clearHandler->PendingClearBlock(cell, M3::KeyId::NewKey(cell), 0.0f, EBlockType::RegularTile, EColorType::None,
                                         ParticleEffectType::ParticleEffect_Destroyed, false);
  board->ExecuteClearBlocks();
  board->ChangeState(MatchThreeState::FadeBlocks);
  // Effects without a context object, or with one that is switched off, are live but not visible
  // and don't count.
  const auto shown = [&] {
    int visible = 0;
    for (M3::FxObject* live : fx->LiveObjects(ParticleEffectType::ParticleEffect_SmallBomb))
      visible += live->_context.get() != nullptr && live->_context->activeInHierarchy() ? 1 : 0;
    return visible;
  };
  ASSERT_TRUE(runtime.RunUntil([&] { return shown() > 0; }, 60));
  // The wait ends with the first visible effect; a few more frames let the blast develop before
  // its pixels are read.
  runtime.RunFrames(6);
  Keep("bomb_blast.png");
  EXPECT_GT(shown(), 0);
  const Engine::Color32 during = canvas.PixelAt(at);
  EXPECT_FALSE(Same(before, during)) << "the blast is drawn over the bomb's cell";
  // The blast's orange glow spreads over the cell round the bomb's own picture.
  EXPECT_GT(warm(), warmBefore + warmBefore / 2) << warmBefore;
}

TEST_F(EffectPicturesTest, TheHammerIconIsOnScreenOverItsCellMidSwing) {
  ASSERT_TRUE(canvas.ok());
  M3::MatchThreeBoard* board = Settled();
  ASSERT_NE(board, nullptr);
  // Level and stock are stand-alone fakes, so the booster can be used without the session's own
  // supply; the board is the real one.
  M3::FakeBoosterLevel level;
  M3::FakeBoosterStock stock;
  stock.uses[BoosterType::Tinkerby] = 1;
  M3::MatchBoosterHandler handler(*board, level, stock);
  const M3::TileCoordinate cell(3, 3);
  // Choosing the booster puts the board into block selection, and only then does a touch name the
  // target cell.
  handler.OnUpdate(BoosterType::Tinkerby, true);
  ASSERT_EQ(board->Current(), MatchThreeState::SelectBlock);
  handler.OnTouch(cell);
  Engine::GameObject* icon = Engine::GameObject::Find("Icon_Hammer");
  ASSERT_NE(icon, nullptr);
  // Down by 0.5 s, then a pause and the swing.
  runtime.AdvanceTime(0.8f);
  ASSERT_TRUE(handler.booster_running);
  const Engine::Vector3 iconAt = icon->transform()->position();
  // The icon's resting place is one unit below the cell's centre line: for cell (3, 3) that is y =
  // 2, give or take 0.05.
  EXPECT_NEAR(iconAt.y, static_cast<float>(cell.y()) - 1.0f, 0.05f);
  EXPECT_GT(icon->transform()->rotation(), 1.0f) << "tilted mid-swing";
  runtime.RunFrames(1);
  Keep("hammer_swing.png");
  const Engine::Vector2 at = OnCanvas(iconAt);
  const Engine::Color32 withIcon = canvas.PixelAt(at);
  // Only the icon is switched off and a single frame drawn, so a changed pixel at its position
  // shows that the icon was on top there.
  icon->SetActive(false);
  runtime.RunFrames(1);
  EXPECT_FALSE(Same(withIcon, canvas.PixelAt(at))) << "the icon is drawn over the board";
  // The booster is still running, so its icon is put back as it was found.
  icon->SetActive(true);
}

// Every sprite effect type plays over the board where it is placed, changes the picture there and
// goes back to its pool when its animation ends.
TEST_F(EffectPicturesTest, EverySpriteEffectTypeDrawsAndReturnsToItsPool) {
  ASSERT_TRUE(canvas.ok());
  M3::MatchThreeBoard* board = Settled();
  ASSERT_NE(board, nullptr);
  M3::MatchFXController* fx = M3::MatchFXController::Instance();
  ASSERT_NE(fx, nullptr);
  const M3::TileCoordinate cell(board->gridX / 2, board->gridY / 2);
  const Engine::Vector3 centre = board->GetBlock(cell)->transform()->position();
  const Engine::Vector3 corner = board->GetBlock(M3::TileCoordinate(cell.x() + 1, cell.y() + 1))->transform()->position();
  // Between four tiles, so that a tile's own picture never hides the effect.
  const Engine::Vector3 at{(centre.x + corner.x) / 2.0f, (centre.y + corner.y) / 2.0f, 0.0f};
  // The patch stays near the point where the four tiles meet: with tiles 60 points apart it
  // reaches 18 points each way.
  const float half = std::abs(OnCanvas(corner).x - OnCanvas(centre).x) * 0.3f;
  // The effect is placed in board coordinates, so the grid's start is taken off the world
  // position. Halfway between columns 4 and 5 this gives 4.5.
  const Engine::Vector3 grid = board->Setting->gridStartPoint;
  // Runs through the values from 0 up to Count, so a type added before Count is tested without a
  // change here.
  for (int32_t value = 0; value < static_cast<int32_t>(M3::EFxEffectType::Count); ++value) {
    const auto type = static_cast<M3::EFxEffectType>(value);
    const std::string name = System::Enum::ToString(type);
    runtime.RunFrames(1);
    // Taken anew for each type, after the previous effect has been seen to go, so that one effect
    // can't hide or fake the next.
    const std::vector<Engine::Color32> before = Patch(at, half);
    M3::SpriteEffect* sprite =
        fx->CreateSpriteEffectParticle(type, at.x - grid.x, at.y - grid.y, 0.0f, 0.0f, Engine::Color::white(), true);
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_EQ(sprite->gameObject()->name, "SpriteEffect :: " + name);
    runtime.RunFrames(4);
    ASSERT_NE(sprite->animator.get(), nullptr);
    // The animation must still be in its effect state here, otherwise the pixels below would be
    // read after the effect had ended.
    EXPECT_TRUE(sprite->animator->IsCurrentStateTag(0, M3::SpriteEffect::sidEffect)) << name;
    const int changed = Changed(before, Patch(at, half));
    if (value == static_cast<int32_t>(M3::EFxEffectType::Transition)) Keep("sprite_effect_transition.png");
    // More than a twelfth of the samples must change. A patch of 19 by 19 has 361, the limit is
    // 30, and 31 are enough.
    EXPECT_GT(changed, static_cast<int>(before.size() / 12)) << name << " is drawn where it was placed";
    Engine::GameObject* object = sprite->gameObject();
    // The effect object is switched off at its end, which is what the wait looks for.
    EXPECT_TRUE(runtime.RunUntil([object] { return !object->activeSelf(); }, 120)) << name << " goes back to its pool";
  }
}

// A tile the finale turns into a power tile shows the transition sprite effect on its cell.
TEST_F(EffectPicturesTest, TheFinalesConvertedTileShowsTheTransitionSprite) {
  ASSERT_TRUE(canvas.ok());
  M3::MatchThreeBoard* board = Settled();
  ASSERT_NE(board, nullptr);
  M3::BoardFinaleSweeps sweeps(*board);
  ASSERT_TRUE(sweeps.PowerBlockGeneration({EBlockType::PowerTileSmallBomb}, 0.1f));
  Engine::GameObject* shown = nullptr;
  ASSERT_TRUE(runtime.RunUntil([&] {
    // The name is the one the sprite effect gets when it is created. The object is looked up again
    // each frame, and it counts only once it is active and its timer is not running.
    shown = Engine::GameObject::Find("SpriteEffect :: Transition");
    const auto* sprite = shown != nullptr ? shown->GetComponent<M3::SpriteEffect>() : nullptr;
    return sprite != nullptr && shown->activeInHierarchy() && !sprite->timerStarted;
  }, 60));
  const Engine::Vector3 at = shown->transform()->position();
  runtime.RunFrames(3);
  const std::vector<Engine::Color32> with = Patch(at, 12.0f);
  // Only the picture part is hidden; the object and its component stay active, so the effect is
  // not ended by the check.
  shown->GetComponent<M3::SpriteEffect>()->effect->SetActive(false);
  runtime.RunFrames(1);
  EXPECT_GT(Changed(with, Patch(at, 12.0f)), 10) << "the flash is drawn over the converted tile";
  shown->GetComponent<M3::SpriteEffect>()->effect->SetActive(true);
  // The sweep chooses the tile itself, so the cell isn't known beforehand. The flash must match
  // some altered block on both axes within 0.01, where cells are a whole unit apart.
  bool onACell = false;
  for (M3::MatchThreeBlock* block : board->BlockGridAll())
    if (block != nullptr && block->IsAlterBlock()) {
      const Engine::Vector3 cellAt = block->transform()->position();
      onACell = onACell || (std::abs(cellAt.x - at.x) < 0.01f && std::abs(cellAt.y - at.y) < 0.01f);
    }
  EXPECT_TRUE(onACell) << "on the converted tile's cell";
}

// The level's booster character slides from the left to the target, plays its booster animation,
// sets the effect off and slides out to the right, where it is hidden.
TEST_F(EffectPicturesTest, TheBoosterCharacterSlidesInPlaysAndSlidesOut) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_NE(Settled(), nullptr);
  M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
  ASSERT_NE(game, nullptr);
  M3::BoosterAnimationController* helper = game->boosterHelper.get();
  ASSERT_NE(helper, nullptr) << "placed by the level scene";
  ASSERT_NE(helper->dummy.get(), nullptr);
  using Stage = M3::BoosterAnimationController::BoosterStage;
  // The controller is made ready before each trigger: the first one goes straight to Finished, and
  // the second has to start afresh.
  helper->SetReady();
  helper->TriggerAnimatedBooster(2, {1.0f, 2.0f, 0.0f}, false);
  EXPECT_EQ(helper->stage, Stage::Finished) << "a pre-level booster has no character";
  helper->SetReady();
  const Engine::Vector3 target{1.0f, 2.0f, 0.0f};
  helper->TriggerAnimatedBooster(static_cast<int32_t>(BoosterType::Tinkerby), target, false);
  Engine::GameObject* character = helper->dummy.get();
  ASSERT_EQ(helper->stage, Stage::SlideIn);
  EXPECT_TRUE(character->activeSelf());
  EXPECT_FLOAT_EQ(character->transform()->position().x, helper->defaultPositionLeft.x);
  // The height is the target's from the start, so the slide changes x alone.
  EXPECT_FLOAT_EQ(character->transform()->position().y, target.y);
  // A negative x scale mirrors the picture.
  EXPECT_LT(character->transform()->localScale().x, 0.0f) << "from the left it faces right";
  // Half the slide's time must put the character somewhere between start and target; bounds are
  // used, so the check holds for a slide that isn't even in speed.
  runtime.AdvanceTime(helper->activeBoosterAnimateTime / 2.0f);
  const float midway = character->transform()->position().x;
  EXPECT_GT(midway, helper->defaultPositionLeft.x);
  EXPECT_LT(midway, target.x);
  ASSERT_TRUE(runtime.RunUntil([&] { return helper->stage == Stage::Animate; }, 120));
  EXPECT_NEAR(character->transform()->position().x, target.x, 0.01f);
  // The flag is still off when the character arrives and on when it starts to leave, so the effect
  // is set off at the end of the booster animation and not on arrival.
  EXPECT_FALSE(helper->triggerEffect);
  ASSERT_TRUE(runtime.RunUntil([&] { return helper->stage == Stage::SlideOut; }, 120)) << "after the booster animation";
  EXPECT_TRUE(helper->triggerEffect);
  ASSERT_TRUE(runtime.RunUntil([&] { return helper->IsFinished(); }, 120));
  EXPECT_FALSE(character->activeSelf());
  runtime.RunFrames(1);
  // The slide out ends on the right, yet the hidden character is back at the left, where the next
  // slide in begins.
  EXPECT_FLOAT_EQ(character->transform()->position().x, helper->defaultPositionLeft.x) << "kept at the left side";
}

}  // namespace
}  // namespace Dwimbles
