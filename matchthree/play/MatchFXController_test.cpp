/*
 * Checks the level's effect controller in two settings: a bare controller on a headless runtime
 * for requests, sounds and sprite effects, and a small loaded level for the flyers that need real
 * blocks. Game time moves when a test runs frames or advances the clock, so the checks sit just
 * before and just after the moment something is due. A queued request shows after a dispatch,
 * which a test either calls itself or gets from the end of a frame. Results are read from the
 * controller's live lists and counts, the null audio device's voices and the effect objects' own
 * fields.
 */
#include "matchthree/play/MatchFXController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/mechanics/homing/HomingBomb.h"
#include "matchthree/board/blocks/PowerMoveEffect.h"
#include "matchthree/play/effects/FxObject.h"
#include "matchthree/play/effects/FxTileMove.h"
#include "matchthree/play/effects/SpriteEffect.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/system/EnumNames.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioDevice.h"
#include "tuning/sheets/DataTable.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/GameObject.h"
#include "matchthree/board/levelgen/LevelSource.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The level controller always loads a level at its start: it is given a small one of its own.
void LoadSmallLevel(LevelPlayRig& rig) {
  // Each row is the one above it shifted by one colour, so no two neighbours in a row or column
  // are equal and the board starts without a match. Four by four is just large enough for the
  // cells (3, 2) and (3, 3) used below.
  rig.Load(LevelSource::Parse("limit 20\ncolors Red Green Blue Yellow\ngoal Red 10\nboard\n"
                              "Y B G R\nB G R Y\nG R Y B\nR Y B G\n",
                              "small.txt"));
}

// The first bomb is fired through the game, the second straight from the controller. The first has
// to finish before the second is asked for, so that its object is free to be taken again; the
// second must then come out active although the first flight has ended.
TEST(MatchFXController, AHomingBombFiredByTheLevelFliesAndItsObjectIsUsedAgain) {
  BoardLogCapture quiet;
  LevelPlayRig rig(7);
  LoadSmallLevel(rig);
  ASSERT_TRUE(rig.Settle(600));
  MatchThreeGame* game = rig.game;

  game->SpawnHomingBomb(*rig.board->GetBlock(0, 0), nullptr, 0.0f, EBlockType::None);
  ASSERT_NE(game->fxController.get(), nullptr);
  EXPECT_EQ(game->fxController->ActiveHomingBombs(), 1);
  // The board keeps its own count of things in flight beside the controller's, so both have to see
  // the bomb.
  EXPECT_EQ(rig.board->DynamicObjects(), 1);
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return game->fxController->ActiveHomingBombs() == 0; }, 600));
  // What its blast set off (a goal's flight, the fall) ends too, and the board goes idle.
  EXPECT_TRUE(rig.Settle(600));

  HomingBomb* again = game->fxController->SpawnHomingBomb(*rig.board->GetBlock(3, 3), 0.0f, EBlockType::None);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->gameObject()->activeSelf());
  EXPECT_EQ(game->fxController->ActiveHomingBombs(), 1);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree

namespace Harrowind::TQV::MatchThree {
namespace {

using PE = ParticleEffectType;

// Gives each test a preloaded controller on a plain game object, with no level loaded. A test that
// needs a grid start point sets Setting itself.
class FxControllerTest : public ::testing::Test {
 protected:
  FxControllerTest() {
    fx = Engine::GameObject::Create("FX")->AddComponent<MatchFXController>();
    // The callback counts completed preloads, so the count is 1 when a test body starts;
    // ASecondPreloadLoadsNothing relies on that.
    fx->Preload([this] { ++preloads; });
  }

  // The cast is to a reference, so a device of another type throws std::bad_cast instead of giving
  // a null.
  Engine::NullAudioDevice& Device() { return dynamic_cast<Engine::NullAudioDevice&>(Engine::CurrentAudioDevice()); }
  // Counts the device's whole voice list by the end of the file name, so a test takes the number
  // before it acts and compares differences.
  int Voices(const std::string& file) {
    int n = 0;
    for (const auto& voice : Device().Voices()) n += voice.request.file.ends_with(file) ? 1 : 0;
    return n;
  }
  MatchFXController::Row RowWith(PE type, int32_t overlapping) {
    // The table's row is copied before the change; writing to the shared row would carry the new
    // limit into other users of the table.
    auto row = std::make_shared<ParticleEffects::Data>(*DataTable::Get<ParticleEffects::Data>(type));
    row->Overlapping = overlapping;
    return row;
  }

  // Declared first, so the runtime exists before the constructor body makes the game object, and
  // is destroyed after the other members.
  Engine::HeadlessRuntime runtime;
  MatchFXController* fx = nullptr;
  int preloads = 0;
};

// Walks one voice count through three cases: two full-volume calls add 1, two half-volume calls
// add 2 (3 in all), and the delayed call adds the fourth.
TEST_F(FxControllerTest, AClipAskedForTwiceInAFrameAtFullVolumeSoundsOnce) {
  const auto clip = Engine::AudioClip::Load("Level/rocketSound");
  ASSERT_NE(clip, nullptr);
  const int before = Voices("rocketSound.wav");
  MatchFXController::PlayAudio(clip, 0.0f, 1.0f);
  MatchFXController::PlayAudio(clip, 0.0f, 1.0f);
  // Full-volume clips wait in the frame's queue, so a frame has to run before the merged voice can
  // be counted.
  runtime.RunFrames(1);
  EXPECT_EQ(Voices("rocketSound.wav") - before, 1);
  // Other volumes sound at once, each time.
  MatchFXController::PlayAudio(clip, 0.0f, 0.5f);
  MatchFXController::PlayAudio(clip, 0.0f, 0.5f);
  EXPECT_EQ(Voices("rocketSound.wav") - before, 3);
  // A delayed clip waits on a timed player.
  MatchFXController::PlayAudio(clip, 0.2f, 1.0f);
  // 0.1 s is short of the 0.2 s delay; the next step brings the total to 0.25 s, past it.
  runtime.AdvanceTime(0.1f);
  EXPECT_EQ(Voices("rocketSound.wav") - before, 3);
  runtime.AdvanceTime(0.15f);
  EXPECT_EQ(Voices("rocketSound.wav") - before, 4);
}

TEST_F(FxControllerTest, ADelayedRequestShowsThatLongAfterTheDispatchThatFollowsIt) {
  fx->AddParticleEffect(PE::ParticleEffect_Impact, TileCoordinate(2, 3), 0.3f);
  // The frame's end dispatches what was queued.
  runtime.RunFrames(1);
  // A request waiting out its delay no longer counts as pending: the count is 0 here while nothing
  // is on the board yet.
  EXPECT_EQ(fx->PendingCount(), 0);
  // Stops about two frames early, at 0.267 s; the three frames that follow reach about 0.317 s,
  // past the 0.3 s delay. The margin keeps the test from depending on the exact frame.
  runtime.AdvanceTime(0.3f - 2.0f / 60.0f);
  EXPECT_TRUE(fx->LiveObjects(PE::ParticleEffect_Impact).empty());
  runtime.AdvanceTime(3.0f / 60.0f);
  ASSERT_EQ(fx->LiveObjects(PE::ParticleEffect_Impact).size(), 1u);
  EXPECT_EQ(fx->LiveObjects(PE::ParticleEffect_Impact).front()->CurrState(), FxObject::State::Done);
}

TEST_F(FxControllerTest, AnOverlapOfTwoKeepsTheTwoNewestOnACell) {
  const auto row = RowWith(PE::ParticleEffect_Impact, 2);
  std::vector<PowerMoveEffect*> requests;
  for (int i = 0; i < 3; ++i) {
    requests.push_back(fx->AddParticleEffect(row, TileCoordinate(1, 1), 0.0f, std::nullopt, 0.0f));
    // Dispatching inside the loop lets a new request meet the earlier effects already on the
    // board, which is what the limit is applied to.
    fx->DispatchParticleEffects();
  }
  // A request on a neighbouring cell uses the same row. It must not push out an effect on (1, 1),
  // hence two effects there and three in total at the end.
  fx->AddParticleEffect(row, TileCoordinate(0, 1), 0.0f, std::nullopt, 0.0f);
  fx->DispatchParticleEffects();
  std::vector<PowerMoveEffect*> onCell;
  for (FxObject* live : fx->LiveObjects(PE::ParticleEffect_Impact))
    if (live->param()->tilePos == TileCoordinate(1, 1)) onCell.push_back(live->param());
  // Compares record addresses, so this checks which requests survived, and in what order, as well
  // as how many.
  EXPECT_EQ(onCell, (std::vector<PowerMoveEffect*>{requests[1], requests[2]}));
  EXPECT_EQ(fx->LiveObjects(PE::ParticleEffect_Impact).size(), 3u);
}

// A sprite effect stands at the grid start point plus its place, turned and scaled, waits its
// delay, travels to its target and fades over the last quarter of the way, then goes back to its
// pool; a back one stands behind the board.
TEST_F(FxControllerTest, ASpriteEffectWaitsTravelsFadesAndGoesBack) {
  fx->Setting = std::make_shared<MatchThreeGameSetting>();
  fx->Setting->gridStartPoint = {-4.0f, -3.0f, 0.0f};
  // The arguments that matter below: place (1, 2), 30 degrees, delay 0.2 s, scale (2, 0.5), travel
  // time 1 s, target (5, 2), fade on, and noOffset false, so the target is also counted from the
  // grid start point.
  SpriteEffect* sprite = fx->CreateSpriteEffectParticle(EFxEffectType::FlyingBlue, 1.0f, 2.0f, 30.0f, 0.2f,
                                                        Engine::Color::white(), true, false, 2.0f, 0.5f, 1.0f, 5.0f,
                                                        2.0f, true, false);
  ASSERT_NE(sprite, nullptr);
  Engine::Transform* at = sprite->transform();
  // (-4, -3) + (1, 2) = (-3, -1). The target works out the same way: (-4, -3) + (5, 2) = (1, -1),
  // so the flight is level and 4 units long.
  EXPECT_EQ(at->position(), (Engine::Vector3{-3.0f, -1.0f, 0.0f}));
  EXPECT_FLOAT_EQ(at->rotation(), 30.0f);
  EXPECT_FLOAT_EQ(at->localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(at->localScale().y, 0.5f);
  EXPECT_EQ(sprite->overlay->sortingLayerName(), "ForeEffect");
  EXPECT_FLOAT_EQ(sprite->percentFinished(), 0.0f) << "waiting its delay";
  runtime.AdvanceTime(0.15f);
  EXPECT_TRUE(sprite->timerStarted);
  EXPECT_FLOAT_EQ(sprite->translationTimeCurrent, 1.0f) << "no travel before the delay";
  runtime.AdvanceTime(0.1f);
  EXPECT_FALSE(sprite->timerStarted);
  // On the way to the target (1, -1): the share travelled, and the fade over its last quarter.
  const auto travelled = [sprite] { return 1.0f - sprite->translationTimeCurrent / sprite->translationTimeTotal; };
  // 0.7 s have passed, 0.2 of them waiting, so about half the way is done. The exact share is read
  // from the sprite, as the frame in which the delay ended shifts it a little.
  runtime.AdvanceTime(0.45f);
  ASSERT_LT(travelled(), 0.75f);
  EXPECT_NEAR(at->position().x, -3.0f + 4.0f * travelled(), 0.001f);
  EXPECT_FLOAT_EQ(at->position().y, -1.0f);
  EXPECT_NEAR(sprite->effectRenderer()->color.a, 1.0f, 0.01f) << "no fade before three quarters";
  runtime.AdvanceTime(0.35f);
  // At about 1.05 s the share is near 0.85, which gives an alpha of about (1 - 0.85) * 4 = 0.6.
  // The factor 4 makes the fade run from 1 at three quarters to 0 at the target.
  ASSERT_GT(travelled(), 0.75f);
  EXPECT_NEAR(sprite->effectRenderer()->color.a, (1.0f - travelled()) * 4.0f, 0.001f);
  // Going back to the pool switches the object off without destroying it, so it can still be
  // watched here and its final position read afterwards.
  Engine::GameObject* object = sprite->gameObject();
  ASSERT_TRUE(runtime.RunUntil([object] { return !object->activeSelf(); }, 60));
  EXPECT_NEAR(at->position().x, 1.0f, 0.01f);
  EXPECT_NEAR(at->position().y, -1.0f, 0.01f);

  SpriteEffect* back = fx->CreateSpriteEffectParticle(EFxEffectType::Sparkle, 0.0f, 0.0f, 0.0f, 0.0f,
                                                      Engine::Color::white(), false);
  ASSERT_NE(back, nullptr);
  EXPECT_NE(back->gameObject(), object) << "its own pool";
  EXPECT_FLOAT_EQ(back->transform()->position().z, 5.05f);
}

TEST_F(FxControllerTest, ASecondPreloadLoadsNothing) {
  fx->AddParticleEffect(PE::ParticleEffect_Impact, TileCoordinate(0, 0), 0.0f);
  fx->DispatchParticleEffects();
  ASSERT_EQ(fx->LiveObjects(PE::ParticleEffect_Impact).size(), 1u);
  fx->Preload([this] { ++preloads; });
  // The second callback is dropped as well, so code that waits for it would wait forever.
  EXPECT_EQ(preloads, 1);
  EXPECT_EQ(fx->LiveObjects(PE::ParticleEffect_Impact).size(), 1u) << "the pools were not made again";
}

TEST_F(FxControllerTest, AQueuedHomingBombShowsTheDestroyedEffectAndRecordsGoBack) {
  // Taken before the request is queued, so the later comparison shows that its record came back.
  const int32_t free = fx->FreeRecords();
  fx->AddParticleEffect(PE::ParticleEffect_HomingBomb, TileCoordinate(0, 0), 0.0f);
  fx->DispatchParticleEffects();
  // A queued homing bomb request shows as a different type, so a search for it by the requested
  // type finds nothing.
  EXPECT_EQ(fx->LiveObjects(PE::ParticleEffect_Destroyed).size(), 1u);
  EXPECT_TRUE(fx->LiveObjects(PE::ParticleEffect_HomingBomb).empty());
  ASSERT_TRUE(runtime.RunUntil([&] { return fx->LiveObjects(PE::ParticleEffect_Destroyed).empty(); }, 120));
  EXPECT_EQ(fx->FreeRecords(), free);
  // A missing row gives null and no record, so callers have to test the result before using it.
  EXPECT_EQ(fx->AddParticleEffect(MatchFXController::Row{}, TileCoordinate(0, 0), 0.0f, std::nullopt, 0.0f), nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree

namespace Harrowind::TQV::MatchThree {
namespace {

// A log car's tile: the cleared tile's picture flies at half size from its cell to the car's and
// hands the car its hit on arrival, then goes.
TEST(MatchFXController, TheLogCarsTileFliesItsColourToTheCarAndLandsOnArrival) {
  // Needs a loaded level, since the flight takes its picture and both ends from real blocks.
  BoardLogCapture quiet;
  LevelPlayRig rig(7);
  LoadSmallLevel(rig);
  ASSERT_TRUE(rig.Settle(600));
  MatchFXController* fx = rig.game->fxController.get();
  ASSERT_NE(fx, nullptr);
  // Has no effect if the level has already built the pools.
  fx->Preload([] {});
  int landed = 0;
  MatchThreeBlock& tile = *rig.board->GetBlock(0, 0);
  fx->SpawnRegularTileMove(tile, *rig.board->GetBlock(3, 2), 0.0f, [&] { ++landed; });
  // SpawnRegularTileMove returns the request record, so the flying object itself is looked up by
  // type.
  auto* move = Engine::Object::FindObjectOfType<FxTileMove>();
  ASSERT_NE(move, nullptr);
  // The raw pointer would dangle once the object is destroyed; the Ref turns false instead, which
  // the last checks use.
  const Engine::Ref<FxTileMove> flying(move);
  ASSERT_NE(move->spr->sprite, nullptr);
  EXPECT_EQ(move->spr->sprite->name, "Block_RegularTile_" + System::Enum::ToString(tile.ColorType()));
  EXPECT_FLOAT_EQ(move->transform()->localScale().x, 0.5f);
  const Engine::Vector3 start = move->transform()->localPosition();
  // From (0, 0) to (3, 2) the offset is (3, 2), so one cell is one unit in local space.
  EXPECT_FLOAT_EQ(move->destination.x - start.x, 3.0f);
  EXPECT_FLOAT_EQ(move->destination.y - start.y, 2.0f);
  // The landing falls between 0.5 s and 0.8 s. The object is still there at 0.8 s, so its position
  // can be read, and is gone by 1.4 s without a second landing call.
  rig.runtime.AdvanceTime(0.5);
  EXPECT_EQ(landed, 0);
  rig.runtime.AdvanceTime(0.3);
  EXPECT_EQ(landed, 1);
  EXPECT_NEAR(move->transform()->localPosition().x, move->destination.x, 1e-3f);
  rig.runtime.AdvanceTime(0.6);
  EXPECT_FALSE(flying) << "gone after its landing";
  EXPECT_EQ(landed, 1);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
