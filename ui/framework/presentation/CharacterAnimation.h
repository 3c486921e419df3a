#pragma once
// A character puppet on a scene. AnimationManager sits on the model beside its clip player and
// switches clips by name, falling back to the looping idle clip when a one-shot ends; the helper
// builds the model from its template, finds mount and touch bones, keeps the mood, plays idle
// variations on a counted rhythm and turns taps on the touch objects into triggered clips. Clip
// events reach the manager's sound receivers by name, the clip named by the event's text.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/engine/anim/Animation.h"
#include "platform/engine/anim/AnimationEvent.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/system/EnumNames.h"
#include "session/hub/ITutorialManager.h"

class IScaleformUI;

namespace Harrowind::TQV {

DW_ENUM(EDwimbleState, int32_t, Idle = 0, Sick = 1, Anxious = 2, Hungry = 3, Happy = 4, Sad = 5, Count = 6)
DW_ENUM(EMountType, int32_t, Ground = 0, Head = 1, Neck = 2, RightHand = 3, Header = 4, Edible = 5, Count = 6)
DW_ENUM(ELevelType, int32_t, ScoreAttack = 0, TimeAttack = 1, Mud = 2, Alchemy = 3, GrowCrops = 4, Feed = 5,
        Collect = 6, BossAttack = 7)

class AnimationManager : public Engine::MonoBehaviour, public Engine::AnimationEventReceiver {
 public:
  using Clip = std::shared_ptr<const Engine::AudioClip>;
  DW_NESTED_ENUM(VantorAnimState, int32_t, None = 0, Idle01 = 1, Idle02 = 2, Idle03 = 3, Walk = 4, Pose = 5,
                 Yawn = 6, Anxious = 7, Sad = 8, Cry = 9, Happy01 = 10, Happy02 = 11, Dance = 12, Talk01 = 13,
                 Talk02 = 14, Sweep = 15, Potion = 16, Stopwatch = 17, Grimpaw = 18)
  enum class WrapMode : int32_t { Once = 1, Loop = 2 };

  float crossFadeTime = 0.0f;
  VantorAnimState animIdleState = VantorAnimState::Idle01;
  VantorAnimState currAnimState = VantorAnimState::Idle01;
  VantorAnimState nextAnimState = VantorAnimState::None;
  WrapMode nextWrapMode = WrapMode::Once;
  bool nextAnimCrossFade = true;
  bool currentAnimInterruptible = true;
  bool nextAnimInterruptible = true;
  // The dismissal of a tutorial step that waits for this character's one-shot clip to end; the
  // tutorial sets it, and nothing is told when it is empty.
  std::function<void(TutorialDismissType)> tutorialDialog;

  static std::string ClipName(VantorAnimState state) { return System::Enum::ToString(state); }

  // Queues the clip; with playImmediate it may switch at once, otherwise a later frame does.
  void PlayAnimation(VantorAnimState state, bool crossFade, WrapMode wrap, bool interruptible, bool playImmediate);
  void PlayCharacterAnimation();

  // Clip-event receivers.
  void PlayAnimationSound(const Clip& clip);
  void PlayForcedAnimationSound(const Clip& clip);
  void Hatch() {}
  void DisableSelf();
  void RemoveSelf();
  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AnimationManager>(*this); }

 protected:
  void Update() override;

 private:
  Engine::Animation* Anim() const { return GetComponent<Engine::Animation>(); }
  void PlaySoundNow(const Clip& clip);
};

struct Range {
  int32_t min = 0;
  int32_t max = 0;
};

struct AnimArray {
  std::vector<AnimationManager::VantorAnimState> anims;
  AnimationManager::VantorAnimState GetRandomAnim() const;
};

struct TriggerArray {
  std::vector<int32_t> Triggers;
};

struct AnimationSetup {
  std::vector<AnimationManager::VantorAnimState> IdleAnimations;
  std::vector<AnimArray> IdleRandomAnimations;
  std::vector<AnimArray> IdleRandomRareAnimations;
  Range IdleRandomRange;
  Range IdleRandomRareRange;
  std::vector<AnimArray> TriggeredAnimations;
  std::vector<AnimArray> TriggeredRareAnimations;
  std::vector<Range> TriggeredRareRange;
  std::vector<TriggerArray> TouchTriggers;
};

class AnimationHelper : public Engine::Cloneable<AnimationHelper, Engine::MonoBehaviour> {
 public:
  struct PrefabArray {
    std::vector<Engine::Template> Prefabs;
  };
  static constexpr int32_t kTriggerSlots = 13;

  bool IsTouchable = true;
  Engine::Ref<Engine::Camera> TouchCamera;
  Engine::Ref<Engine::GameObject> hitObject;
  std::vector<Engine::Template> DwimbleModels;
  int32_t DwimbleModelNum = 0;
  std::vector<AnimationSetup> animSetups;
  // Empty until the component wakes with a setup.
  std::shared_ptr<AnimationSetup> currentSetup;
  Engine::Ref<Engine::GameObject> Dwimble;
  Engine::Ref<AnimationManager> animMan;
  std::string layerName;
  Engine::Ref<Engine::GameObject> GroundMount;
  float idleLength = 0.0f;
  float idleTimer = 0.0f;
  int32_t idleRandomCount = 0;
  int32_t idleRandomRareCount = 0;
  std::array<bool, kTriggerSlots> idleRandomRareDisabled{};
  std::array<int32_t, kTriggerSlots> triggerCount{};
  ELevelType LevelType = ELevelType::ScoreAttack;
  std::array<std::string, 6> MountNames;
  std::array<Engine::Ref<Engine::Transform>, 6> MountObjects;
  std::array<std::string, 2> TouchBoneNames;
  std::vector<PrefabArray> TouchPrefabs;
  std::array<Engine::Ref<Engine::GameObject>, 2> TouchObjects;

  EDwimbleState CurrentState() const { return _currentState; }
  void SetCurrentState(EDwimbleState value);
  Engine::GameObject* DwimbleModel() const { return Dwimble.get(); }
  static IScaleformUI* sfUI();

  void Trigger(int32_t trigger, bool interruptible, bool rareConditionMet, bool playImmediate);
  Engine::Transform* GetMount(EMountType mount);
  static Engine::Transform* FindBone(Engine::Transform* parent, const std::string& name);
  std::string GetCurrentAnimationName() const;
  void SetDisabledIdleRandomRare(EDwimbleState state, bool disabled);
  void ClearVantorItem() {}
  void PopulateMounts(Engine::GameObject* model);
  void PopulateTouch(Engine::GameObject* model);

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::GameObject* HitAtPointer() const;
  void HandleTaps();
  void PlayIdleVariation();

  EDwimbleState _currentState = EDwimbleState::Count;
};

}  // namespace Harrowind::TQV
