/*
 * Tests for the small board effects. The digit and curve tests are plain calculations on values,
 * while the timer, banner and sound tests create a HeadlessRuntime first, since they need game
 * objects. Where time matters the tests move it themselves, by frames, by seconds or by the time
 * passed to OnUpdate, so no test waits on a real clock.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "matchthree/play/effects/AudioSystem.h"
#include "matchthree/play/effects/ChainBanner.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "matchthree/play/effects/ScoreDigits.h"
#include "platform/engine/audio/AudioDevice.h"
#include "matchthree/play/effects/TimerMonoBehaviour.h"
#include "matchthree/play/effects/TweenBezierCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"

namespace Harrowind::TQV::MatchThree {
namespace {

TEST(ScoreDigits, PlacesFromTheUnitsUpWithTheSignFirstAndFivePlacesAtMost) {
  struct Case {
    int32_t score;
    std::vector<int32_t> places;
  };
  const std::vector<Case> cases{
      {0, {}},
      {-5, {ScoreDigits::Minus, 5}},
      {7, {7}},
      {10450, {0, 5, 4, 0, 1}},
      // Would read 9, 3, 4, 5, 6 if the fifth place took the hundred-thousands.
      {123456, {9, 9, 9, 9, 9}},
  };
  // The score is printed on failure to show which case broke.
  for (const Case& c : cases) EXPECT_EQ(ScoreDigits::Places(c.score), c.places) << c.score;
}

TEST(ScoreDigits, SheetCellsReadLeftToRightTopRowFirstByColumns) {
  // Frame 3 of a 4 by 4 sheet.
  const Engine::Vector2 square = ScoreDigits::CellOffset(3, 4, 4);
  EXPECT_FLOAT_EQ(square.x, 0.75f);
  EXPECT_FLOAT_EQ(square.y, 0.75f);
  // Frame 5 of a sheet of 4 columns and 2 rows lies in the second row, second column.
  const Engine::Vector2 wide = ScoreDigits::CellOffset(5, 4, 2);
  // Columns and rows differ here on purpose: 5 / 4 puts the frame in row 1, while dividing by the
  // 2 rows would give row 2 and a y of -0.5.
  EXPECT_FLOAT_EQ(wide.x, 0.25f);
  EXPECT_FLOAT_EQ(wide.y, 0.0f);
}

TEST(TimerMonoBehaviour, RunsItsCallbackAfterEachCycleAndEndsAfterItsCountOrOnStop) {
  Engine::HeadlessRuntime runtime(0.1);
  Engine::GameObject* object = Engine::GameObject::Create("Timer");
  int counted = 0;
  TimerMonoBehaviour* three = TimerMonoBehaviour::StartTimer(object, [&] { ++counted; }, 0.25f, 3);
  // Three cycles of 0.25 are over before the 20 frames are, so the remaining frames check that the
  // count stops at 3.
  runtime.RunFrames(20);
  EXPECT_EQ(counted, 3);
  EXPECT_FALSE(three->Running());

  int forever = 0;
  // A count of -1 repeats until Stop, and a cycle of 0 is expected to call back about once a
  // frame.
  TimerMonoBehaviour* endless = TimerMonoBehaviour::StartTimer(object, [&] { ++forever; }, 0.0f, -1);
  runtime.RunFrames(10);
  EXPECT_TRUE(endless->Running());
  // One less than the frames run, which leaves room for a frame without a call.
  EXPECT_GE(forever, 9);
  endless->Stop();
  // Read right after Stop, so a single late callback in the next five frames would fail the test.
  const int stopped = forever;
  runtime.RunFrames(5);
  EXPECT_EQ(forever, stopped);
  EXPECT_FALSE(endless->Running());
}

TEST(TweenBezierCurve, FollowsItsCurveAndATweenOfNoTimeNeverAdvances) {
  TweenBezierCurve curve(std::vector<Engine::Vector2>{{0.0f, 0.0f}, {1.0f, 2.0f}, {2.0f, 0.0f}});
  curve.time = 2.0f;
  curve.OnReset();
  // The first update only sets the starting time, so 11.0 is one second into a two-second tween.
  // Halfway along the curve the weights are 0.25, 0.5 and 0.25, which gives x = 0.5 + 0.5 = 1 and
  // y = 0.5 * 2 = 1.
  curve.OnUpdate(10.0);
  curve.OnUpdate(11.0);
  EXPECT_FLOAT_EQ(curve.Output.x, 1.0f);
  EXPECT_FLOAT_EQ(curve.Output.y, 1.0f);
  EXPECT_FALSE(curve.IsDone);
  curve.OnUpdate(12.0);
  EXPECT_TRUE(curve.IsDone);

  TweenBezierCurve frozen(std::vector<Engine::Vector2>{{0.0f, 0.0f}, {4.0f, 0.0f}});
  frozen.time = 0.0f;
  frozen.OnReset();
  frozen.OnUpdate(1.0);
  // Even 99 seconds later a tween of no time is still at its first point and not done.
  frozen.OnUpdate(100.0);
  EXPECT_FLOAT_EQ(frozen.Output.x, 0.0f);
  EXPECT_FALSE(frozen.IsDone);

  // With no curve at all the tween is done on its first update, unlike the one of no time above.
  TweenBezierCurve none(std::nullopt);
  none.OnReset();
  none.OnUpdate(0.0);
  EXPECT_TRUE(none.IsDone);
}

TEST(ChainBanner, AnEndRoundPhraseLeavesThePhraseObjectsAsTheyWere) {
  Engine::HeadlessRuntime runtime;
  Engine::GameObject* root = Engine::GameObject::Create("Banner");
  auto* banner = root->AddComponent<ChainBanner>();
  auto* animator = root->AddComponent<Engine::Animator>();
  // The controller gets its parameters from the banner's own trigger list, so the names the banner
  // fires exist on the animator.
  nlohmann::json parameters = nlohmann::json::array();
  for (const std::string& trigger : banner->PhraseTriggers) parameters.push_back({{"name", trigger}, {"type", "Trigger"}});
  animator->SetRuntimeAnimatorController(Engine::AnimatorController::FromJson(
      {{"parameters", parameters}, {"layers", {{{"name", "Base"}, {"default", "Idle"}, {"states", {{{"name", "Idle"}}}}}}}},
      "Banner"));
  banner->bannerAnimation = animator;
  std::vector<Engine::GameObject*> phrases;
  for (int i = 0; i < 6; ++i) {
    phrases.push_back(Engine::GameObject::Create("Phrase" + std::to_string(i), root->transform()));
    banner->Phrases.push_back({static_cast<EBannerPhrases>(i), phrases.back()});
  }
  // Gives the objects a known state first, with number 2 alone active, so that the check after
  // EndRound can tell unchanged from all on or all off.
  banner->PlayPhrase(EBannerPhrases::Phrase2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(phrases[static_cast<size_t>(i)]->activeSelf(), i == 2) << i;
  banner->PlayPhrase(EBannerPhrases::EndRound);
  // The controller's one state has no transitions, so nothing uses up the trigger and it can still
  // be read as set.
  EXPECT_TRUE(animator->GetBool("EndRound"));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(phrases[static_cast<size_t>(i)]->activeSelf(), i == 2) << i;
}

TEST(AudioSystem, AClipAskedForTwiceInAFrameSoundsOnceAndADelayedOneWaits) {
  Engine::HeadlessRuntime runtime;
  // The cast is to a reference, so a different device throws here instead of giving wrong counts
  // later.
  auto& device = dynamic_cast<Engine::NullAudioDevice&>(Engine::CurrentAudioDevice());
  const auto voices = [&] {
    int n = 0;
    // Counting by file name keeps other sounds out of the result.
    for (const auto& voice : device.Voices()) n += voice.request.file.ends_with("swipeBad.wav") ? 1 : 0;
    return n;
  };
  const auto clip = Engine::AudioClip::Load("Level/swipeBad");
  ASSERT_NE(clip, nullptr);
  // Later checks compare against this count, so voices already on the device do not matter.
  const int before = voices();
  // Without a player nothing sounds.
  AudioSystem::Play(clip, 0.0f, 1.0f);
  runtime.RunFrames(1);
  EXPECT_EQ(voices(), before);

  Engine::GameObject::Create("Audio")->AddComponent<AudioSystem>();
  AudioSystem::Play(clip, 0.0f, 1.0f);
  AudioSystem::Play(clip, 0.0f, 1.0f);
  // A clip at full volume with no delay is queued, so it takes a frame before the device sees it.
  runtime.RunFrames(1);
  EXPECT_EQ(voices() - before, 1);
  AudioSystem::Play(clip, 0.3f, 1.0f);
  // At 0.2 the delay of 0.3 is still running; the second step brings the total to 0.4 and the clip
  // sounds.
  runtime.AdvanceTime(0.2f);
  EXPECT_EQ(voices() - before, 1);
  runtime.AdvanceTime(0.2f);
  EXPECT_EQ(voices() - before, 2);
  // Play reaches the player through a static call, so it is removed here and does not outlast the
  // test.
  AudioSystem::SelfDestroy();
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
