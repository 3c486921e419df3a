/*
 * Checks the puppet components by running whole frames and then reading the manager's state, the
 * clip player, the touch objects or the audio device. The fixture builds small models with clips
 * of known length, so expected switches can be worked out in frames, at 60 to the second. Tests
 * that only need the queue read nextAnimState without running a frame. Sound chances are measured
 * over many seeded calls, and the last test covers falling items in the same frame-by-frame way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/Collider2D.h"
#include "session/hub/SessionTestSupport.h"
#include "ui/framework/presentation/AnimationComponents.h"
#include "ui/framework/presentation/CharacterAnimation.h"

namespace {

using Harrowind::TQV::AnimArray;
using Harrowind::TQV::AnimationHelper;
using Harrowind::TQV::AnimationManager;
using Harrowind::TQV::AnimationSetup;
using Harrowind::TQV::EDwimbleState;
using Harrowind::TQV::ELevelType;
using State = AnimationManager::VantorAnimState;

// Names the clip through ClipName because the manager finds clips by that same text; a name typed
// by hand could drift from the enum.
Engine::AnimationClipData ClipData(State state, float length) {
  Engine::AnimationClipData data;
  data.name = AnimationManager::ClipName(state);
  data.length = length;
  return data;
}

class CharacterAnimationTest : public SessionTest {
 protected:
  CharacterAnimationTest() { Engine::SetAudioDevice(&device); }
  // Detaches the device before the fixture's member is destroyed, so the engine is not left with a
  // pointer to it.
  ~CharacterAnimationTest() override { Engine::SetAudioDevice(nullptr); }

  // A model whose idle clip lasts 1 s and whose other clips last 0.5 s.
  static Engine::GameObject* MakeModel(const char* name) {
    auto* model = Engine::GameObject::Create(name);
    // Direct children of the model, there for the touch bone search to find by name.
    for (const char* bone : {"BoneA", "BoneB"}) Engine::GameObject::Create(bone, model->transform());
    auto* anim = model->AddComponent<Engine::Animation>();
    // The player's own clip has to be set as well: SetCurrentState takes idleLength from it.
    anim->clip = AnimationManager::ClipName(State::Idle01);
    Engine::AnimationClipData idle = ClipData(State::Idle01, 1.0f);
    idle.loop = true;
    anim->AddClip(idle);
    for (State s : {State::Happy01, State::Happy02, State::Dance, State::Cry, State::Pose}) {
      anim->AddClip(ClipData(s, 0.5f));
    }
    model->AddComponent<AnimationManager>();
    model->AddComponent<Engine::AudioSource>();
    anim->Play();  // as it would on waking with its clips
    return model;
  }

  // A touch object the camera at the origin can hit at `x`.
  static Engine::GameObject* MakeTouch(const char* name, float x) {
    auto* touch = Engine::GameObject::Create(name);
    // PopulateTouch keeps this local position as the offset from the bone. The bones stay at the
    // origin, so the objects end up at x -2 and 2.
    touch->transform()->SetLocalPosition({x, 0.0f, 0.0f});
    touch->AddComponent<Engine::BoxCollider2D>();
    return touch;
  }

  AnimationHelper* MakeHelper(const AnimationSetup& setup, bool withTouch = false) {
    auto* owner = Engine::GameObject::Create("Helper");
    // Kept inactive while the fields are filled, because Awake reads the models, setups and touch
    // prefabs as soon as the object becomes active.
    owner->SetActive(false);
    auto* helper = owner->AddComponent<AnimationHelper>();
    helper->DwimbleModels = {Engine::Template{"Model", [] { return MakeModel("Model"); }}};
    helper->animSetups = {setup};
    if (withTouch) {
      camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
      // The tap test reaches 30 units in z from the camera, here -10 to 20, so touch objects at z
      // 0 are in range.
      camera->transform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
      helper->TouchBoneNames = {"BoneA", "BoneB"};
      helper->TouchPrefabs = {{{Engine::Template{"TouchA", [] { return MakeTouch("TouchA", -2.0f); }},
                                Engine::Template{"TouchB", [] { return MakeTouch("TouchB", 2.0f); }}}}};
      helper->TouchCamera = camera;
    }
    owner->SetActive(true);
    return helper;
  }

  void Tap(Engine::Vector2 pressAt, Engine::Vector2 releaseAt) {
    const auto screen = [this](Engine::Vector2 world) {
      const Engine::Vector3 p = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
      return Engine::Vector2{p.x, p.y};
    };
    // Press and release each get a frame of their own, since HandleTaps looks for the button going
    // down and up in its per-frame update. The helper must have been made with touch, or camera is
    // null.
    Engine::Input::SimulateMouseButton(0, true, screen(pressAt));
    runtime.RunFrames(1);
    Engine::Input::SimulateMouseButton(0, false, screen(releaseAt));
    runtime.RunFrames(1);
  }

  Engine::NullAudioDevice device;
  Engine::Camera* camera = nullptr;
};

TEST_F(CharacterAnimationTest, AQueuedClipSwitchesInALaterFrameAndFallsBackToIdleOnce) {
  auto* model = MakeModel("Model");
  auto* manager = model->GetComponent<AnimationManager>();
  auto* anim = model->GetComponent<Engine::Animation>();
  int dismissed = 0;
  manager->tutorialDialog = [&](Harrowind::TQV::TutorialDismissType type) {
    EXPECT_EQ(type, Harrowind::TQV::TutorialDismissType::animationFinished);
    ++dismissed;
  };
  runtime.RunFrames(1);
  ASSERT_EQ(anim->PlayingClip(), "Idle01");
  dismissed = 0;  // the idle clip's first start after waking

  // Without play-immediately nothing switches in the calling frame, with or without an
  // interruptible clip playing.
  manager->PlayAnimation(State::Happy01, true, AnimationManager::WrapMode::Once, false, false);
  EXPECT_EQ(manager->currAnimState, State::Idle01);
  EXPECT_EQ(anim->PlayingClip(), "Idle01");
  runtime.RunFrames(1);
  EXPECT_EQ(anim->PlayingClip(), "Happy01");
  EXPECT_FALSE(manager->currentAnimInterruptible);

  // A non-interruptible clip is not replaced by a queued one; when it ends the queued clip plays.
  manager->PlayAnimation(State::Dance, true, AnimationManager::WrapMode::Once, true, true);
  runtime.RunFrames(3);
  EXPECT_EQ(anim->PlayingClip(), "Happy01");
  // Happy01 lasts 30 frames. These 43 frames since the request see it end and Dance begin, but are
  // too few for Dance to end as well.
  runtime.RunFrames(40);
  EXPECT_EQ(anim->PlayingClip(), "Dance");
  EXPECT_EQ(dismissed, 1);

  // Dance ends with nothing queued: the idle clip loops, and the waiting step is ended once.
  runtime.RunFrames(40);
  EXPECT_EQ(anim->PlayingClip(), "Idle01");
  EXPECT_EQ(dismissed, 2);
  // More than three idle lengths: a looping clip does not stop, so no further ending is reported.
  runtime.RunFrames(200);
  EXPECT_EQ(anim->PlayingClip(), "Idle01") << "the idle clip loops";
  EXPECT_EQ(dismissed, 2);

  // With play-immediately an interruptible idle switches at once.
  manager->PlayAnimation(State::Cry, false, AnimationManager::WrapMode::Once, true, true);
  EXPECT_EQ(anim->PlayingClip(), "Cry");
}

TEST_F(CharacterAnimationTest, IdleVariationsFollowTheCountedRhythm) {
  AnimationSetup setup;
  setup.IdleAnimations = {State::Idle01};
  setup.IdleRandomAnimations = {AnimArray{{State::Happy01}}};
  // Equal ends take the chance out of the draw, so each wait is two idle lengths.
  setup.IdleRandomRange = {2, 2};
  AnimationHelper* helper = MakeHelper(setup);
  runtime.RunFrames(1);
  helper->SetCurrentState(EDwimbleState::Idle);
  ASSERT_FLOAT_EQ(helper->idleLength, 1.0f);
  ASSERT_EQ(helper->idleRandomCount, 2);
  AnimationManager* manager = helper->animMan.get();

  // Two idle lengths are 120 frames; the variation is queued in the first frame past them and
  // starts at most a frame later.
  std::vector<int> starts;
  State was = manager->currAnimState;
  // The first start comes near frame 121 and the second about 150 later, 30 frames of Happy01 plus
  // 120 of idle. A third would need about frame 421, so 320 frames hold two.
  for (int frame = 1; frame <= 320; ++frame) {
    runtime.RunFrames(1);
    // Counts the change into Happy01, not the frames spent in it.
    if (manager->currAnimState == State::Happy01 && was != State::Happy01) starts.push_back(frame);
    was = manager->currAnimState;
  }
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_GE(starts[0], 121);
  EXPECT_LE(starts[0], 122);
  EXPECT_EQ(helper->idleRandomCount, 2) << "an excluded upper end equal to the lower gives the lower";
  // 0.5 s of Happy01, back to idle, then two idle lengths again.
  EXPECT_GE(starts[1] - starts[0], 150);
  EXPECT_LE(starts[1] - starts[0], 153);
}

TEST_F(CharacterAnimationTest, ARareRangeOfZeroPlaysRareEveryTime) {
  AnimationSetup setup;
  setup.TriggeredAnimations = {AnimArray{{State::Happy01}}};
  setup.TriggeredRareAnimations = {AnimArray{{State::Dance}}};
  setup.TriggeredRareRange = {{0, 0}};
  AnimationHelper* helper = MakeHelper(setup);
  // The range {0, 0} leaves the count at 0 on waking, and the redraw after a rare clip gives 0
  // again, so the rare clip is due on each call. No frame runs, so only the queue is read.
  for (int call = 0; call < 4; ++call) {
    helper->Trigger(0, true, true, false);
    EXPECT_EQ(helper->animMan->nextAnimState, State::Dance) << "call " << call;
  }
  // Without the rare condition the ordinary clip plays.
  helper->Trigger(0, true, false, false);
  EXPECT_EQ(helper->animMan->nextAnimState, State::Happy01);
  // Missing tables do nothing.
  helper->animMan->nextAnimState = State::None;
  // Trigger 3 lies past the single table entry and -1 is refused before it is used as an index.
  helper->Trigger(3, true, true, false);
  helper->Trigger(-1, true, true, false);
  EXPECT_EQ(helper->animMan->nextAnimState, State::None);
}

TEST_F(CharacterAnimationTest, TapsTriggerOnlyOnTheirTouchObjectAndWhenNoScreenIsOpen) {
  // The UI is needed even for the taps that should work, as HandleTaps drops a tap when there is
  // no UI to ask.
  FakeScaleformUI* ui = StartHubWithFacade();
  ASSERT_NE(ui, nullptr);
  AnimationSetup setup;
  setup.TriggeredAnimations = {AnimArray{{State::Happy01}}, AnimArray{{State::Cry}}};
  setup.TouchTriggers = {Harrowind::TQV::TriggerArray{{0, 1}}};  // one table, for every level type
  AnimationHelper* helper = MakeHelper(setup, true);
  helper->LevelType = ELevelType::BossAttack;
  runtime.RunFrames(1);
  ASSERT_TRUE(helper->TouchObjects[0]);
  ASSERT_TRUE(helper->TouchObjects[1]);
  AnimationManager* manager = helper->animMan.get();
  const Engine::Vector2 a{-2.0f, 0.0f};
  const Engine::Vector2 b{2.0f, 0.0f};

  Tap(a, b);
  EXPECT_EQ(manager->nextAnimState, State::None) << "released on another object";
  EXPECT_FALSE(helper->hitObject);

  struct Block {
    const char* what;
    bool popup;
    int32_t screen;
  };
  for (const Block& block : {Block{"popup", true, 0}, Block{"level windows", false, 8}, Block{"legacy popups", false, 4}}) {
    ui->popupOpen = block.popup;
    ui->activeScreens = {};
    if (block.screen != 0) ui->activeScreens.insert(block.screen);
    // The tap itself is a valid one, the same that succeeds further down, so only the open screen
    // or popup can explain that nothing is queued.
    Tap(b, b);
    EXPECT_EQ(manager->nextAnimState, State::None) << block.what;
    EXPECT_FALSE(helper->hitObject) << block.what;
  }
  ui->popupOpen = false;
  ui->activeScreens = {};

  // TouchB sits in slot 1, whose trigger is 1, and entry 1 of the triggered clips is Cry. The
  // queued state keeps that value after the switch, so the check holds whether or not Cry has
  // started.
  Tap(b, b);
  EXPECT_EQ(manager->nextAnimState, State::Cry) << "the second touch object's trigger of entry 0";
  runtime.RunFrames(1);
  Tap(a, a);
  EXPECT_EQ(manager->nextAnimState, State::Happy01);
}

TEST_F(CharacterAnimationTest, SoundChancesHoldOverManyCalls) {
  StartHub();
  auto* model = MakeModel("Model");
  auto* manager = model->GetComponent<AnimationManager>();
  auto* events = model->AddComponent<Harrowind::TQV::AnimationEvents>();
  const auto clip = Engine::AudioClip::Create("grunt", 0.1f, "grunt.wav");
  constexpr int kCalls = 6000;
  // A fixed seed makes the draws repeatable, so the tolerances below do not fail now and then by
  // chance.
  Engine::Random::InitState(1234);

  // Voices are counted from here, so anything played earlier is left out.
  size_t before = device.Voices().size();
  for (int i = 0; i < kCalls; ++i) events->PlayRandomSoundClip(clip);
  const double sixth = static_cast<double>(device.Voices().size() - before);
  EXPECT_NEAR(sixth, kCalls / 6.0, kCalls / 6.0 * 0.1);

  int played = 0;
  for (int i = 0; i < kCalls; ++i) {
    // A sound that plays leaves its clip on the source. Clearing it before each call keeps an
    // earlier hit from being counted again.
    manager->GetComponent<Engine::AudioSource>()->clip = nullptr;
    manager->PlayAnimationSound(clip);
    if (manager->GetComponent<Engine::AudioSource>()->clip == clip) ++played;
  }
  // One call in five of 6000 is 1200, and the check allows 120 either way.
  EXPECT_NEAR(played, kCalls / 5.0, kCalls / 5.0 * 0.1);

  // The forced sound always plays, unless sound effects are off.
  manager->PlayForcedAnimationSound(clip);
  EXPECT_TRUE(manager->GetComponent<Engine::AudioSource>()->isPlaying());
  GameData::Instance()->preferences->SetIsSFXEnabled(false);
  // The sound from the check before may still be running and has to be stopped, or it would hide
  // that the next call plays nothing.
  manager->GetComponent<Engine::AudioSource>()->Stop();
  manager->PlayForcedAnimationSound(clip);
  EXPECT_FALSE(manager->GetComponent<Engine::AudioSource>()->isPlaying());
}

TEST_F(CharacterAnimationTest, FallMovesOnlyUnderTheHabitatMap) {
  using Harrowind::TQV::CustomAnimations;
  const auto makeItem = [] {
    auto* item = Engine::GameObject::Create("Item");
    item->SetActive(false);
    item->transform()->SetLocalPosition({1.0f, 4.0f, 0.0f});
    auto* custom = item->AddComponent<CustomAnimations>();
    custom->currentAnimation = CustomAnimations::AnimationType::Fall;
    custom->fallvalue = {1.0f, 0.0f, 0.0f};
    item->SetActive(true);
    return item;
  };
  // No map is registered yet, so the item stays at y 4 although its animation type is Fall.
  Engine::GameObject* alone = makeItem();
  runtime.RunFrames(30);
  EXPECT_FLOAT_EQ(alone->transform()->localPosition().y, 4.0f) << "keeps its template's position";

  auto* map = Engine::GameObject::Create("HabitatMap")->AddComponent<Engine::AudioSource>();
  bool showEffect = false;
  // The flag is passed by address, so changing the local variable below is enough to switch
  // effects on for the next item.
  CustomAnimations::RegisterHabitatMap(map, &showEffect);
  Engine::GameObject* placed = makeItem();
  runtime.RunFrames(1);
  EXPECT_FLOAT_EQ(placed->transform()->localPosition().y, 0.0f) << "set at once without effects";
  // With effects it falls after its short delay and bounces in.
  showEffect = true;
  Engine::GameObject* falling = makeItem();
  // Two frames are still within the delay, so the item has not left its starting height.
  runtime.RunFrames(2);
  EXPECT_FLOAT_EQ(falling->transform()->localPosition().y, 4.0f);
  runtime.RunFrames(30);
  EXPECT_NEAR(falling->transform()->localPosition().y, 0.0f, 1e-4f);
  // Unregisters the address of the local flag before it goes out of scope at the end of the test.
  CustomAnimations::RegisterHabitatMap(nullptr, nullptr);
}

}  // namespace
