// The block view: pooled tile views by kind, numbers and their transition effect, animations,
// replaced views and their release, and custom effects.
#include <gtest/gtest.h>

#include "testing/board/BoardTestRig.h"
#include "testing/board/BoardLogCapture.h"
#include "matchthree/board/views/AnimatorHelper.h"
#include "matchthree/board/views/MatchThreeTile.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/board/views/TilePoolManager.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// One block on a one-by-one board. The handler only counts and returns null, so effects tells how
// often OnTriggerEvent found a row.
class ViewTest : public ::testing::Test {
 protected:
  BoardTestRig rig{1, 1};
  BlockAnimationController* view = rig.At(0, 0)->blockController.get();
  int effects = 0;

  void SetUp() override {
    view->onTriggerEvent = [this](const TileEffects::Data*, BlockAnimationController*) {
      ++effects;
      return nullptr;
    };
  }
};

// Depends on SpawnTile releasing the old view before it requests the next. The other way round,
// the forced change would find the pool's view still in use and the pointer checks would fail.
TEST_F(ViewTest, KindChangesMakeNewViewsUnlessTheKindIsShown) {
  TileController* first = view->Owner();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->tile->spriteName(), "Block_RegularTile_Blue");
  EXPECT_FALSE(view->UpdateBlockType(EBlockType::RegularTile, false));
  EXPECT_EQ(view->Owner(), first);
  // Forced, the view is released to its pool and the pool hands it out again.
  EXPECT_TRUE(view->UpdateBlockType(EBlockType::RegularTile, true));
  EXPECT_EQ(view->Owner(), first);
  // A count of 1 shows that the forced change did not add a second view.
  EXPECT_EQ(TilePoolManager::Instance()->GetObjectPool(EBlockType::RegularTile)->ObjectCount(), 1);
  EXPECT_TRUE(view->UpdateBlockType(EBlockType::Nut, false));
  // Going back to the pool deactivates the view; asking for its kind again below brings out the
  // same one.
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(view->Owner()->tile->spriteName(), "Block_Nut");
  EXPECT_TRUE(view->UpdateBlockType(EBlockType::RegularTile, false));
  EXPECT_EQ(view->Owner(), first);
}

// Kind, colour and number reach the view's sprite and its animator together.
TEST_F(ViewTest, APieceReachesTheSpriteAndTheAnimator) {
  view->_UpdatePuzzlePiece(EBlockType::RegularTile, EColorType::Red, 2);
  TileController* shown = view->Owner();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->tile->spriteName(), "Block_RegularTile_Red");
  EXPECT_EQ(shown->Number(), 2);
  const Engine::Animator& animator = *shown->animator;
  EXPECT_EQ(animator.GetInteger("BlockType"), static_cast<int32_t>(EBlockType::RegularTile));
  EXPECT_EQ(animator.GetInteger("ColorType"), static_cast<int32_t>(EColorType::Red));
  EXPECT_EQ(animator.GetInteger("Number"), 2);
  // Another kind means another view, so the checks read through Owner() again: shown and animator
  // belong to the view just released.
  view->_UpdatePuzzlePiece(EBlockType::Nut, EColorType::None, 0);
  EXPECT_EQ(view->Owner()->tile->spriteName(), "Block_Nut");
  EXPECT_EQ(view->Owner()->animator->GetInteger("BlockType"), static_cast<int32_t>(EBlockType::Nut));
}

// The view finds its animator's parameters once per controller: one whose parameters stand in
// another order gets its own, and one that lacks a parameter is left alone.
TEST_F(ViewTest, ParametersFollowTheAnimatorsController) {
  TileController* shown = view->Owner();
  ASSERT_NE(shown, nullptr);
  Engine::Animator& animator = *shown->animator;
  // This write fills the view's slot cache for the first controller, so the checks below prove
  // that it is rebuilt for the second.
  shown->SetInteger("Number", 3);
  ASSERT_EQ(animator.GetInteger("Number"), 3);
  // Here Number has slot 0, Spare 1 and BlockType 2, while ColorType, Idle and ResetBlock are
  // missing.
  animator.SetRuntimeAnimatorController(Engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
    "parameters": [{"name": "Number", "type": "Int"}, {"name": "Spare", "type": "Int"},
                   {"name": "BlockType", "type": "Int"}, {"name": "Destroy", "type": "Trigger"}],
    "layers": [{"default": "Idle", "states": [{"name": "Idle"}]}]
  })"), "Reordered"));
  // ColorType has no slot in this controller, so its write is skipped while the other two go
  // through.
  shown->SetPiece(EBlockType::Nut, EColorType::Red, 4);
  shown->SetTrigger(TileController::Parameter::Destroy);
  shown->ResetTrigger("Idle");
  EXPECT_EQ(animator.GetInteger("Number"), 4);
  EXPECT_EQ(animator.GetInteger("BlockType"), static_cast<int32_t>(EBlockType::Nut));
  // Still 0, so no value landed in Spare through a slot left from the old order.
  EXPECT_EQ(animator.GetInteger("Spare"), 0);
  EXPECT_TRUE(animator.GetBool("Destroy"));
  EXPECT_TRUE(shown->IsDestroying);
}

TEST_F(ViewTest, NumbersFireTheTransitionEffectOnChange) {
  // A custom row makes sure that a transition finds one, whatever the catalogue has for this
  // block.
  view->AddCustomEventTrigger(TileEffectTriggerType::Transition, std::make_shared<TileEffects::Data>());
  // Brings the number to a known 3. That may fire an effect itself, so the count is cleared
  // afterwards.
  view->UpdateNumber(3, false);
  effects = 0;
  view->UpdateNumber(2, false);
  EXPECT_EQ(effects, 1);
  view->UpdateNumber(2, false);
  EXPECT_EQ(effects, 1);
  // Zero is stored and reaches the view, but ApplyNumber fires for positive numbers only, so the
  // count stays at 1.
  view->UpdateNumber(0, false);
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(view->ownerNumber, 0);
  EXPECT_EQ(view->Owner()->Number(), 0);
}

TEST_F(ViewTest, CustomEffectsAreRegisteredOnce) {
  BoardLogCapture log;
  auto first = std::make_shared<TileEffects::Data>();
  first->number = 1;
  const TileEffects::Data* seen = nullptr;
  // Replaces the counting handler with one that keeps the row's address, which tells the first row
  // from the second.
  view->onTriggerEvent = [&](const TileEffects::Data* row, BlockAnimationController*) {
    seen = row;
    return nullptr;
  };
  view->AddCustomEventTrigger(TileEffectTriggerType::Destroy, first);
  view->AddCustomEventTrigger(TileEffectTriggerType::Destroy, std::make_shared<TileEffects::Data>());
  EXPECT_TRUE(log.Contains("already exist effect or null"));
  // Custom rows are looked at before the catalogue, so the row seen must be the first one
  // registered.
  view->OnTriggerEvent(TileEffectTriggerType::Destroy);
  EXPECT_EQ(seen, first.get());
}

TEST_F(ViewTest, DestroyPlaysOutAndReleasesTheView) {
  TileController* tile = view->Owner();
  view->UpdateAnimation(BlockAniType::Destroy);
  EXPECT_TRUE(tile->IsDestroying);
  EXPECT_GE(effects, 1);  // the regular tile's destroy row
  // The view's flag is set with the trigger, but the tag query reads the animator's state, which
  // changes only as frames run.
  rig.runtime.RunFrames(2);
  EXPECT_TRUE(view->IsDestroying());
  // Time enough to reach the release state. The view's Update then releases it, and the listener
  // clears the block's owner and kind.
  rig.runtime.AdvanceTime(0.6);
  // Back in its pool: cleaned and put away.
  EXPECT_FALSE(tile->gameObject()->activeSelf());
  EXPECT_EQ(view->Owner(), nullptr);
  EXPECT_EQ(view->ownerBlockType, EBlockType::None);
}

TEST_F(ViewTest, AReplacedDestroyingViewIsReleasedAfterTheTimeout) {
  TileController* old = view->Owner();
  old->SetTrigger("Destroy");
  // Held in its destroy state: the view stays under the block while it plays.
  old->animator->speed = 0.0f;
  // The old view is still in its destroy state, so SpawnTile stamps its time and leaves it in
  // place instead of releasing it.
  view->UpdateBlockType(EBlockType::RegularTile, true);
  EXPECT_TRUE(old->gameObject()->activeSelf());
  EXPECT_EQ(old->transform()->parent(), view->transform());
  // 4 seconds is under the Timeout of 5, so the first check keeps the view. With 1.5 more its age
  // is 5.5 and the second check releases it.
  rig.runtime.AdvanceTime(4.0);
  view->CheckTerminatedObjects(false);
  EXPECT_TRUE(old->gameObject()->activeSelf());
  rig.runtime.AdvanceTime(1.5);
  view->CheckTerminatedObjects(false);
  EXPECT_FALSE(old->gameObject()->activeSelf());
  // The current view carries no stamp, so the same check leaves it alone.
  EXPECT_TRUE(view->Owner()->gameObject()->activeSelf());
}

TEST_F(ViewTest, ForcedCheckAndTerminateReleaseAtOnce) {
  TileController* old = view->Owner();
  old->SetTrigger("Destroy");
  old->animator->speed = 0.0f;
  view->UpdateBlockType(EBlockType::RegularTile, true);
  // Forced, the check ignores the age. It releases the current view as well, so the next line
  // starts from a block without one.
  view->CheckTerminatedObjects(true);
  EXPECT_FALSE(old->gameObject()->activeSelf());
  view->UpdateBlockType(EBlockType::Nut, true);
  // Called with a fresh Nut view that is neither replaced nor being destroyed, to show that the
  // current view goes too.
  view->TerminateTiles();
  EXPECT_EQ(view->Owner(), nullptr);
}

TEST_F(ViewTest, AnimatorQueries) {
  Engine::Animator* animator = view->Owner()->animator.get();
  EXPECT_TRUE(AnimatorHelper::IsOnState(animator, "idle"));
  // The same animator, merely disabled, must now give the neutral answer to both queries.
  animator->SetEnabled(false);
  EXPECT_FALSE(AnimatorHelper::IsOnState(animator, "idle"));
  EXPECT_FLOAT_EQ(AnimatorHelper::GetNormalizedTime(animator), 0.0f);
  EXPECT_FALSE(AnimatorHelper::IsOnState(nullptr, "idle"));
}

// An empty name falls back to the tile's default; a name long enough to live on the heap is kept whole,
// also when it is the controller's own current name handed back.
TEST_F(ViewTest, MaterialNamesFallBackToTheDefaultAndSurviveBeingPassedBack) {
  // The default name is read through tileSetting() at the end, so a null one has to stop the test
  // here.
  ASSERT_NE(view->tileSetting(), nullptr);
  const std::string shiny = "Block_Shine_Material_With_A_Long_Name";
  view->UpdateMaterial(shiny, "_ShineAmount", 0.3f);
  EXPECT_EQ(view->currentDefaultMat, shiny);
  EXPECT_EQ(view->Owner()->material, shiny);
  EXPECT_FLOAT_EQ(view->Owner()->materialValues.at("_ShineAmount"), 0.3f);
  // With an empty key and no value, only the name is passed on and the view's material values stay
  // as they are.
  view->UpdateMaterial(view->currentDefaultMat, "", std::nullopt);
  EXPECT_EQ(view->currentDefaultMat, shiny);
  EXPECT_EQ(view->Owner()->material, shiny);
  view->UpdateMaterial("", "", std::nullopt);
  EXPECT_EQ(view->currentDefaultMat, view->tileSetting()->DefaultMat);
  EXPECT_EQ(view->Owner()->material, view->tileSetting()->DefaultMat);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
