/*
 * Drives particle effects through the controller's whole cycle on a headless runtime: a request is
 * added, dispatched, played by its animator and chain, and returned to its pool. The fixture
 * builds a controller and hands out private copies of shipped rows, so that a test can give an
 * effect its own chain or base colour. Start dispatches at once, so its object can be inspected
 * before time moves. The tests then advance time or frames by hand and read the live list, the
 * animator's parameters and the sounds asked for.
 */
#include "matchthree/play/effects/FxObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "matchthree/board/blocks/PowerMoveEffect.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/board/views/TilePoolManager.h"
#include "matchthree/play/effects/FxChainOperator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/tween/DOTween.h"
#include "tuning/sheets/DataTable.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using PE = ParticleEffectType;

// Leaves the remaining fields at their defaults; a step that needs an effect id, a sound id or a
// target scale gets it from the test afterwards.
ChainActionChunk Step(EChainCommands cmd, float during) {
  ChainActionChunk step;
  step.cmd = cmd;
  step.duringTime = during;
  return step;
}

class FxObjectTest : public ::testing::Test {
 protected:
  // The runtime member is already constructed when this body runs, so the controller's object is
  // created inside a live engine.
  FxObjectTest() {
    fx = Engine::GameObject::Create("FX")->AddComponent<MatchFXController>();
    fx->Preload({});
  }

  // The shipped row of the type with a chain of its own.
  MatchFXController::Row RowWith(PE type, std::vector<ChainActionChunk> actions) {
    // The row only points at its setting, so both are copied. Copying the row alone would leave
    // the new chain written into the setting that the data table shares with later tests.
    auto setting = std::make_shared<PowerMoveEffectSetting>(*DataTable::Get<ParticleEffects::Data>(type)->setting);
    setting->actions = std::move(actions);
    auto row = std::make_shared<ParticleEffects::Data>(*DataTable::Get<ParticleEffects::Data>(type));
    row->setting = setting;
    return row;
  }
  // Returns the newest live object of the row's id, or null when the dispatch brought none to
  // life, which is why callers assert on it first. The request is handed out only when asked for,
  // so a test can listen for its end.
  FxObject* Start(const MatchFXController::Row& row, PowerMoveEffect** request = nullptr) {
    PowerMoveEffect* made = fx->AddParticleEffect(row, TileCoordinate(1, 1), 0.0f, TileCoordinate(2, 2), 0.0f);
    if (request != nullptr) *request = made;
    fx->DispatchParticleEffects();
    const auto live = fx->LiveObjects(row->id);
    return live.empty() ? nullptr : live.back();
  }
  // Adds the sounds already given a voice to those still queued, so a request is counted whichever
  // of the two it has reached. The reference cast throws if the current device is not the null
  // one.
  int SoundsAsked() {
    auto& device = dynamic_cast<Engine::NullAudioDevice&>(Engine::CurrentAudioDevice());
    return static_cast<int>(device.Voices().size()) + fx->sounds()->QueuedCount();
  }

  // Declared before the controller pointer, which does not own its object: the runtime has to be
  // there first.
  Engine::HeadlessRuntime runtime;
  MatchFXController* fx = nullptr;
};

TEST_F(FxObjectTest, AnEffectWhoseAnimatorEndsEarlyHidesAtOnceButPoolsAfterItsChainTime) {
  // The burst's animator ends after 0.35 s; its chain takes 1 s.
  FxObject* object = Start(RowWith(PE::ParticleEffect_Impact, {Step(EChainCommands::Sleep, 1.0f)}));
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->_context->activeSelf());
  // Half a second lies between the animator's end at 0.35 s and the chain's end at 1 s, so hidden
  // and pooled can be told apart. The second advance brings the total to 1.05 s, just past the
  // chain.
  runtime.AdvanceTime(0.5f);
  EXPECT_FALSE(object->_context->activeSelf()) << "hidden once its animator finished";
  EXPECT_EQ(fx->LiveObjects(PE::ParticleEffect_Impact).size(), 1u) << "still out of its pool";
  runtime.AdvanceTime(0.55f);
  EXPECT_TRUE(fx->LiveObjects(PE::ParticleEffect_Impact).empty());
}

TEST_F(FxObjectTest, ZeroLengthStepsRunInOneFrameAndALongerStepStartsInTheNext) {
  ChainActionChunk spawn = Step(EChainCommands::SpawnEffect, 0.0f);
  spawn.valueEffectId = PE::ParticleEffect_Sparkle;
  ChainActionChunk sound = Step(EChainCommands::SFX, 0.0f);
  sound.Id = "rocketSound";
  ChainActionChunk scale = Step(EChainCommands::ScaleTo, 0.3f);
  scale.valuePos = {2.0f, 2.0f, 1.0f};
  FxObject* object = Start(RowWith(PE::ParticleEffect_Impact, {Step(EChainCommands::Sleep, 0.5f), spawn, sound, scale}));
  ASSERT_NE(object, nullptr);
  // Taken after the dispatch, so a sound made by starting the effect is not mistaken for the
  // chain's own.
  const int soundsBefore = SoundsAsked();
  // Frames count from 1 and -1 means not seen yet, so each value keeps the first frame on which
  // its step showed. The cap of 60 turns a chain that never reaches its scale step into a failed
  // expectation instead of an endless loop.
  int frame = 0, spawnFrame = -1, soundFrame = -1, scaleFrame = -1;
  while (frame < 60 && scaleFrame < 0) {
    runtime.RunFrames(1);
    ++frame;
    if (spawnFrame < 0 && !fx->LiveObjects(PE::ParticleEffect_Sparkle).empty()) spawnFrame = frame;
    if (soundFrame < 0 && SoundsAsked() > soundsBefore) soundFrame = frame;
    // The scale step leaves no new object or sound behind, so it is recognised by the tween it
    // starts on the effect's own transform.
    if (scaleFrame < 0 && Tweening::DOTween::IsTweening(object->transform())) scaleFrame = frame;
  }
  // The chain counts from the frame after activation: the first frame at or after 0.5 s.
  int expected = 0;
  // Adds frame times instead of dividing, so float rounding builds up from frame to frame. With
  // frames of 0.125 s, for example, the count would be 4.
  for (float t = 0.0f; t < 0.5f; t += static_cast<float>(runtime.deltaTime())) ++expected;
  EXPECT_EQ(spawnFrame, expected);
  EXPECT_EQ(soundFrame, spawnFrame);
  EXPECT_EQ(scaleFrame, spawnFrame + 1);
}

// Three uses of one pooled object show whether anything piles up: a subscription added again on
// each use would raise the counts from 1 to 2 and 3.
TEST_F(FxObjectTest, AReusedObjectHearsItsAnimatorOnceAndEndsEachRequestOnce) {
  const auto row = DataTable::Get<ParticleEffects::Data>(PE::ParticleEffect_Impact);
  FxObject* first = nullptr;
  for (int use = 0; use < 3; ++use) {
    PowerMoveEffect* request = nullptr;
    FxObject* object = Start(row, &request);
    ASSERT_NE(object, nullptr);
    if (first == nullptr) first = object;
    EXPECT_EQ(object, first) << "the pool hands out the same object";
    int ended = 0;
    request->AddEndListener([&ended](PowerMoveEffect&) { ++ended; });
    // An empty live list means the object is back in its pool, which the next round needs to get
    // the same one. It also ends the request while the counter its listener refers to still
    // exists.
    ASSERT_TRUE(runtime.RunUntil([&] { return fx->LiveObjects(PE::ParticleEffect_Impact).empty(); }, 120));
    EXPECT_EQ(ended, 1) << "use " << use;
    EXPECT_EQ(object->animator->stateTagEntered.Count(), 1u) << "use " << use;
  }
}

// Start passes no colour with its request, so the only source for the shown colour is the copied
// row.
TEST_F(FxObjectTest, ARequestWithoutColourShowsTheRowsBaseColour) {
  auto row = std::make_shared<ParticleEffects::Data>(*DataTable::Get<ParticleEffects::Data>(PE::ParticleEffect_Impact));
  row->BaseColorType = EColorType::Red;
  FxObject* object = Start(row);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->effectColor, static_cast<int32_t>(EColorType::Red));
  EXPECT_FALSE(object->Declares(FxObject::sidWait)) << "the burst's animator has no Wait";
}

TEST_F(FxObjectTest, AnEffectSetsItsParametersOnTheControllerItPlaysEvenAfterASwap) {
  auto row = std::make_shared<ParticleEffects::Data>(*DataTable::Get<ParticleEffects::Data>(PE::ParticleEffect_Impact));
  row->BaseColorType = EColorType::Red;
  FxObject* object = Start(row);
  ASSERT_NE(object, nullptr);
  Engine::Animator& animator = *object->animator;
  // Checked first, because comparing parameter values proves nothing unless the controller
  // declares both names.
  ASSERT_TRUE(object->Declares(FxObject::sidEffectType) && object->Declares(FxObject::sidColour));
  EXPECT_EQ(animator.GetInteger(FxObject::sidEffectType), object->effectType);
  EXPECT_EQ(animator.GetInteger(FxObject::sidColour), object->effectColor);
  // The swap has to happen while the object rests in its pool, so that the next Start reuses it
  // with the new controller already in place.
  ASSERT_TRUE(runtime.RunUntil([&] { return fx->LiveObjects(row->id).empty(); }, 120));

  // The same names in another order: what was looked up in the first controller no longer fits.
  auto swapped = std::make_shared<Engine::AnimatorController>(*animator.runtimeAnimatorController());
  // Moves each parameter one place forward and the first to the end: A, B, C becomes B, C, A. An
  // index remembered from before then points at another name. The rotation works on a copy, so the
  // original controller keeps its order.
  std::rotate(swapped->parameters.begin(), swapped->parameters.begin() + 1, swapped->parameters.end());
  animator.SetRuntimeAnimatorController(swapped);
  ASSERT_EQ(Start(row), object) << "the pool hands out the same object";
  EXPECT_EQ(animator.GetInteger(FxObject::sidEffectType), object->effectType);
  EXPECT_EQ(animator.GetInteger(FxObject::sidColour), object->effectColor);
}

TEST_F(FxObjectTest, ASpawnTileStepShowsAPooledViewOfTheAskedKindUnderTheEffect) {
  // The tile pools must exist before the chain runs, since its first step asks for a tile view.
  auto* pools = Engine::GameObject::Create("Tiles")->AddComponent<TilePoolManager>();
  pools->Create(Levels::PuzzleBlockSettings::Default());
  // The sleep after the spawn keeps the effect alive while its tile is examined; the spawn step
  // itself takes no time.
  const auto row = RowWith(PE::ParticleEffect_Impact, {Step(EChainCommands::SpawnTile, 0.0f), Step(EChainCommands::Sleep, 0.5f)});
  fx->AddParticleEffect(row, TileCoordinate(1, 1), EBlockType::RegularTile, EColorType::Green, 0.0f, std::nullopt, 0.0f);
  fx->DispatchParticleEffects();
  const auto live = fx->LiveObjects(row->id);
  ASSERT_FALSE(live.empty());
  FxObject* object = live.back();
  // The chain starts counting on the frame after activation, so one frame would not be enough to
  // rely on.
  runtime.RunFrames(2);
  auto* chain = object->GetComponent<FxChainOperator>();
  ASSERT_NE(chain, nullptr);
  TileController* view = chain->tile.get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->blockType, EBlockType::RegularTile);
  EXPECT_EQ(view->colorType, EColorType::Green);
  EXPECT_EQ(view->material, "Default");
  EXPECT_TRUE(view->transform()->IsChildOf(object->_context->transform()));
  TilePoolManager::SelfDestroy();
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
