/*
 * Plays a character's clips through two cooperating components that meet in a one-slot queue. The
 * helper builds the model on waking and turns mood changes, triggers, taps and counted idle time
 * into PlayAnimation calls. The manager keeps the queued clip with its settings and makes the
 * switch, mostly from its own Update, once the running clip has ended or may be interrupted.
 * Waking has to come first: without a setup and a manager, triggers and idle variations return
 * without effect.
 */
#include "ui/framework/presentation/CharacterAnimation.h"

#include "foundation/data/Facade.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/Collider2D.h"
#include "platform/engine/scene2d/LayerMask.h"
#include "platform/engine/scene2d/Physics2D.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/IScaleformUI.h"

namespace Harrowind::TQV {

namespace {
constexpr float kTapRayLength = 30.0f;

// A whole number from min to max, both included.
int32_t Inclusive(const Range& range) { return Engine::Random::Range(range.min, range.max + 1); }
}  // namespace

// ---- AnimationManager

void AnimationManager::PlayAnimation(VantorAnimState state, bool crossFade, WrapMode wrap, bool interruptible,
                                     bool playImmediate) {
  // There is one queue slot: a second call before the switch replaces the first, settings
  // included. The slot is filled even when the immediate switch below is refused, so Update can
  // still start the clip later.
  nextAnimState = state;
  nextAnimCrossFade = crossFade;
  nextWrapMode = wrap;
  nextAnimInterruptible = interruptible;
  Engine::Animation* anim = Anim();
  if (playImmediate && anim && !anim->IsPlaying(ClipName(nextAnimState)) && currentAnimInterruptible) {
    PlayCharacterAnimation();
  }
}

void AnimationManager::PlayCharacterAnimation() {
  if (nextAnimState == VantorAnimState::None) return;
  const std::string name = ClipName(nextAnimState);
  Engine::Debug::Log("Switching Animation to " + name);
  currAnimState = nextAnimState;
  currentAnimInterruptible = nextAnimInterruptible;
  // With an idle clip set, the queued state stays equal to the current one, which is how Update
  // knows that nothing new waits. Without an idle clip there is nothing to fall back to, so the
  // queue is emptied instead.
  if (animIdleState == VantorAnimState::None) nextAnimState = VantorAnimState::None;
  nextAnimInterruptible = true;
  Engine::Animation* anim = Anim();
  if (!anim) return;
  // Set before the clip starts: a clip that does not loop ends on its own.
  anim->SetLoop(name, currAnimState == animIdleState || nextWrapMode == WrapMode::Loop);
  if (nextAnimCrossFade) {
    anim->CrossFade(name, crossFadeTime);
  } else {
    anim->Stop();
    anim->Play(name);
  }
}

void AnimationManager::Update() {
  Engine::Animation* anim = Anim();
  if (anim && anim->isPlaying() && currAnimState == VantorAnimState::None) {
    anim->Stop();
    return;
  }
  // The clip has ended by itself, so interruptibility no longer matters. Equal states mean nothing
  // was queued since the last switch and the idle clip takes over; otherwise the waiting clip
  // plays.
  if (anim && !anim->isPlaying() && animIdleState != VantorAnimState::None) {
    if (currAnimState == nextAnimState) {
      nextAnimState = animIdleState;
      nextAnimInterruptible = true;
    }
    // Called before the switch, so a clip that the callback queues is the one that starts here.
    if (tutorialDialog) tutorialDialog(TutorialDismissType::animationFinished);
    PlayCharacterAnimation();
  } else if (anim && !anim->IsPlaying(ClipName(nextAnimState)) && currentAnimInterruptible) {
    PlayCharacterAnimation();
  }
}

void AnimationManager::PlayAnimationSound(const Clip& clip) {
  // The upper end is excluded, so the draw is 0 to 4 and only 0 goes on to play: one call in five.
  if (Engine::Random::Range(0, 5) != 0) return;
  PlaySoundNow(clip);
}

void AnimationManager::PlayForcedAnimationSound(const Clip& clip) { PlaySoundNow(clip); }

// Both sound receivers end here and share one source, so a new sound cuts off the one before it.
// With effects switched off the method returns early and leaves an earlier sound running.
void AnimationManager::PlaySoundNow(const Clip& clip) {
  auto* source = GetComponent<Engine::AudioSource>();
  if (!source || !clip || !AudioData::SoundEffectsOn()) return;
  Engine::Debug::Log("Playing Audio " + clip->name());
  if (source->isPlaying()) source->Stop();
  source->clip = clip;
  source->SetLoop(false);
  source->Play();
}

void AnimationManager::DisableSelf() {
  if (Engine::Animation* anim = Anim()) anim->Stop();
  gameObject()->SetActive(false);
}

void AnimationManager::RemoveSelf() {
  if (Engine::Animation* anim = Anim()) anim->Stop();
  Engine::Object::Destroy(gameObject());
}

void AnimationManager::OnAnimationEvent(const Engine::AnimationEvent& event) {
  if (event.functionName == "PlayAnimationSound") {
    PlayAnimationSound(Engine::AudioClip::Load(event.stringParameter));
  } else if (event.functionName == "PlayForcedAnimationSound") {
    PlayForcedAnimationSound(Engine::AudioClip::Load(event.stringParameter));
  } else if (event.functionName == "Hatch") {
    Hatch();
  } else if (event.functionName == "DisableSelf") {
    DisableSelf();
  } else if (event.functionName == "RemoveSelf") {
    RemoveSelf();
  }
}

AnimationManager::VantorAnimState AnimArray::GetRandomAnim() const {
  if (anims.empty()) {
    Engine::Debug::Log("AnimArray:RandomAnim: Bad Call No Animations");
    return AnimationManager::VantorAnimState::Idle01;
  }
  return anims[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(anims.size())))];
}

// ---- AnimationHelper

void AnimationHelper::Awake() {
  DwimbleModelNum = 0;
  if (!animSetups.empty()) currentSetup = std::make_shared<AnimationSetup>(animSetups.front());
  if (!DwimbleModels.empty() && DwimbleModels.front().build) {
    Engine::GameObject* made = Engine::Object::Instantiate(DwimbleModels.front());
    // Read before parenting and written back after it, so the model keeps its template's local
    // scale whatever the parent's scale is.
    const Engine::Vector3 scale = made->transform()->localScale();
    made->transform()->SetPosition(transform()->position());
    made->transform()->SetRotation(transform()->rotation());
    made->transform()->SetParent(transform(), true);
    made->transform()->SetLocalScale(scale);
    Dwimble = made;
    animMan = made->GetComponent<AnimationManager>();
    PopulateMounts(made);
    PopulateTouch(made);
  }
  // Comes after the model and its touch objects are attached, so that the recursive change reaches
  // them too.
  if (!layerName.empty()) Utilities::Facade::SetLayerRecursively(gameObject(), Engine::LayerMask::NameToLayer(layerName));
  idleRandomRareDisabled[static_cast<size_t>(EDwimbleState::Anxious)] = true;
  for (int32_t i = 0; i < kTriggerSlots && currentSetup; ++i) {
    const auto& ranges = currentSetup->TriggeredRareRange;
    if (i >= static_cast<int32_t>(ranges.size())) break;
    const Range& range = ranges[static_cast<size_t>(i)];
    // A range of {0, 0} leaves the count at 0, which makes the rare clip due on the first call.
    // The upper end is excluded in this first draw: {2, 5} gives 2, 3 or 4.
    if (range.min != 0 || range.max != 0) triggerCount[static_cast<size_t>(i)] = Engine::Random::Range(range.min, range.max);
  }
}

void AnimationHelper::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(TouchCamera, hitObject, Dwimble, animMan, GroundMount);
  for (auto& mount : MountObjects) map.Remap(mount);
  for (auto& touch : TouchObjects) map.Remap(touch);
}

IScaleformUI* AnimationHelper::sfUI() {
  GameData* hub = GameData::Instance();
  return hub ? hub->sfUI() : nullptr;
}

// Searches depth-first below parent, whose own name is not tested. A miss returns parent itself
// rather than null, so callers compare the result with the root they passed in.
Engine::Transform* AnimationHelper::FindBone(Engine::Transform* parent, const std::string& name) {
  if (!parent) return nullptr;
  for (Engine::Transform* child : parent->children()) {
    if (child->gameObject()->name == name) return child;
    Engine::Transform* found = FindBone(child, name);
    // A failed search of a subtree hands back the child it started from, so the name is tested
    // again before the result counts as found.
    if (found && found->gameObject()->name == name) return found;
  }
  return parent;
}

void AnimationHelper::PopulateMounts(Engine::GameObject* model) {
  Engine::Transform* root = model ? model->transform() : nullptr;
  for (size_t i = 0; i < MountNames.size(); ++i) {
    Engine::Transform* bone = nullptr;
    // Slot 0 is EMountType::Ground: an assigned GroundMount is used as it stands, with no bone
    // search.
    if (i == 0 && GroundMount) {
      bone = GroundMount->transform();
    } else {
      bone = FindBone(root, MountNames[i]);
      if (bone == root) bone = nullptr;
    }
    MountObjects[i] = bone;
    if (!bone) Engine::Debug::Log("No Mount Object Found with name: " + MountNames[i]);
  }
}

void AnimationHelper::PopulateTouch(Engine::GameObject* model) {
  if (TouchPrefabs.empty() || DwimbleModelNum < 0 || DwimbleModelNum >= static_cast<int32_t>(TouchPrefabs.size())) return;
  const auto& prefabs = TouchPrefabs[static_cast<size_t>(DwimbleModelNum)].Prefabs;
  if (prefabs.empty() || !model) return;
  Engine::Transform* root = model->transform();
  // Slot i ties together a bone name, a prefab and an entry in TouchObjects, and HandleTaps later
  // uses the same i to pick the trigger number. A skipped slot keeps its number, so the others do
  // not shift.
  for (size_t i = 0; i < TouchBoneNames.size(); ++i) {
    if (i >= prefabs.size() || !prefabs[i].build || TouchBoneNames[i].empty()) continue;
    Engine::Transform* bone = FindBone(root, TouchBoneNames[i]);
    if (!bone || bone == root) {
      Engine::Debug::LogError("No Touch Bone Object Found with name: " + TouchBoneNames[i]);
      continue;
    }
    Engine::GameObject* made = Engine::Object::Instantiate(prefabs[i]);
    // Position and scale are read before parenting and restored after it, so the template's local
    // position becomes an offset from the bone. Its rotation gives way to the bone's.
    const Engine::Vector3 position = made->transform()->localPosition();
    const Engine::Vector3 scale = made->transform()->localScale();
    made->transform()->SetPosition(bone->position());
    made->transform()->SetRotation(bone->rotation());
    made->transform()->SetParent(bone, true);
    made->transform()->SetLocalPosition(position);
    made->transform()->SetLocalScale(scale);
    TouchObjects[i] = made;
  }
}

Engine::Transform* AnimationHelper::GetMount(EMountType mount) {
  const auto index = static_cast<size_t>(mount);
  if (index < MountObjects.size() && MountObjects[index]) return MountObjects[index].get();
  Engine::Debug::Log("No Mount Object Assigned to: " + System::Enum::ToString(mount));
  return nullptr;
}

void AnimationHelper::SetCurrentState(EDwimbleState value) {
  // The stored mood starts as Count, so the first real mood, Idle included, gets past this test.
  if (value == _currentState) return;
  const auto index = static_cast<size_t>(value);
  // A mood without an idle entry is still recorded below, but the previous idle clip, timer and
  // counts stay in force.
  if (currentSetup && static_cast<int32_t>(value) >= 0 && index < currentSetup->IdleAnimations.size()) {
    const AnimationManager::VantorAnimState idle = currentSetup->IdleAnimations[index];
    if (animMan) {
      // Set before the clip is requested: PlayCharacterAnimation loops a clip that equals
      // animIdleState, which is why Once is enough here.
      animMan->animIdleState = idle;
      animMan->PlayAnimation(idle, true, AnimationManager::WrapMode::Once, true, false);
    }
    const Engine::Animation* anim = Dwimble ? Dwimble->GetComponent<Engine::Animation>() : nullptr;
    idleLength = anim ? anim->GetClipLength(anim->clip) : 0.0f;
    idleTimer = 0.0f;
    idleRandomCount = Inclusive(currentSetup->IdleRandomRange);
    idleRandomRareCount = Inclusive(currentSetup->IdleRandomRareRange);
  }
  _currentState = value;
}

void AnimationHelper::SetDisabledIdleRandomRare(EDwimbleState state, bool disabled) {
  const auto index = static_cast<size_t>(state);
  if (index < idleRandomRareDisabled.size()) idleRandomRareDisabled[index] = disabled;
}

void AnimationHelper::Trigger(int32_t trigger, bool interruptible, bool rareConditionMet, bool playImmediate) {
  if (!animMan || !currentSetup || trigger < 0) return;
  const auto t = static_cast<size_t>(trigger);
  const AnimationSetup& setup = *currentSetup;
  if (t >= setup.TriggeredAnimations.size() || setup.TriggeredAnimations[t].anims.empty()) return;
  const bool hasRare = t < setup.TriggeredRareAnimations.size() && !setup.TriggeredRareAnimations[t].anims.empty();
  // The counters hold 13 trigger numbers; later ones always count as due.
  int32_t spare = 0;
  int32_t& count = t < triggerCount.size() ? triggerCount[t] : spare;
  // With a rare range of {2, 2} the count restarts at 2 after a rare clip, two ordinary calls
  // bring it to 0, and the third call is rare again if its condition is met.
  if (rareConditionMet && count < 1 && hasRare) {
    count = t < setup.TriggeredRareRange.size() ? Inclusive(setup.TriggeredRareRange[t]) : 0;
    animMan->PlayAnimation(setup.TriggeredRareAnimations[t].GetRandomAnim(), true, AnimationManager::WrapMode::Once,
                           interruptible, false);
    return;
  }
  // Also runs while the condition is not met, so the count can fall below zero; the rare clip then
  // stays due until a call meets the condition.
  if (hasRare) --count;
  animMan->PlayAnimation(setup.TriggeredAnimations[t].GetRandomAnim(), true, AnimationManager::WrapMode::Once,
                         interruptible, playImmediate);
}

std::string AnimationHelper::GetCurrentAnimationName() const {
  if (!animMan) return {};
  // Only one clip plays at a time, so it carries the greatest weight.
  const Engine::Animation* anim = animMan->GetComponent<Engine::Animation>();
  return anim ? anim->PlayingClip() : std::string();
}

Engine::GameObject* AnimationHelper::HitAtPointer() const {
  const Engine::Vector2 pointer = Engine::Input::mousePosition();
  const Engine::Vector3 world = TouchCamera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
  const float from = TouchCamera->transform()->position().z;
  Engine::Collider2D* hit = Engine::Physics2D::OverlapPoint({world.x, world.y}, Engine::Physics2D::DefaultRaycastLayers,
                                                            from, from + kTapRayLength);
  return hit ? hit->gameObject() : nullptr;
}

void AnimationHelper::HandleTaps() {
  if (!TouchCamera) return;
  if (Engine::Input::GetMouseButtonDown(0)) hitObject = HitAtPointer();
  if (!Engine::Input::GetMouseButtonUp(0)) return;
  IScaleformUI* ui = sfUI();
  if (IsTouchable && hitObject && ui && !ui->IsUIActive(IScaleformUI::UIScreen::LevelWindows) &&
      !ui->IsPopupActive() && !ui->IsUIActive(IScaleformUI::UIScreen::PopUps)) {
    Engine::GameObject* hit = HitAtPointer();
    if (hit && hit == hitObject.get()) {
      int32_t touch = -1;
      for (size_t i = 0; i < TouchObjects.size(); ++i) {
        if (TouchObjects[i].get() == hit) {
          touch = static_cast<int32_t>(i);
          break;
        }
      }
      // The conditional expression yields a temporary copy in both cases; binding it to a const
      // reference keeps it alive to the end of the block.
      const auto& tables = currentSetup ? currentSetup->TouchTriggers : std::vector<TriggerArray>{};
      if (touch >= 0 && !tables.empty()) {
        // A level type with no table of its own uses the first. With the single table {0, 1},
        // BossAttack (7) and a hit on slot 1 give trigger 1.
        const auto level = static_cast<size_t>(LevelType);
        const TriggerArray& table = level < tables.size() ? tables[level] : tables.front();
        if (static_cast<size_t>(touch) < table.Triggers.size()) {
          Trigger(table.Triggers[static_cast<size_t>(touch)], true, true, false);
        }
      }
    }
  }
  // Cleared after a blocked or missed release too, so an old press cannot match a later release.
  hitObject = nullptr;
}

void AnimationHelper::PlayIdleVariation() {
  const auto state = static_cast<size_t>(_currentState);
  if (!currentSetup || !animMan || state >= currentSetup->IdleRandomAnimations.size()) return;
  const AnimArray& ordinary = currentSetup->IdleRandomAnimations[state];
  // Time is counted only while the idle clip is the current one, so triggered clips and variations
  // pause the timer.
  if (ordinary.anims.empty() || animMan->animIdleState != animMan->currAnimState) return;
  idleTimer += Engine::Time::deltaTime();
  // With an idle length of 1 s and a count of 2, the timer has to pass 2 s, not just reach it.
  if (!(idleTimer > idleLength * static_cast<float>(idleRandomCount))) return;
  idleTimer = 0.0f;
  idleRandomCount = Engine::Random::Range(currentSetup->IdleRandomRange.min, currentSetup->IdleRandomRange.max);
  const bool hasRare = state < currentSetup->IdleRandomRareAnimations.size() &&
                       !currentSetup->IdleRandomRareAnimations[state].anims.empty();
  const AnimArray* table = &ordinary;
  // While rare variations are disabled for this mood, the rare count stands still instead of
  // running down.
  if (state < idleRandomRareDisabled.size() && idleRandomRareDisabled[state]) {
    table = &ordinary;
  } else if (idleRandomRareCount < 1 && hasRare) {
    idleRandomRareCount = Inclusive(currentSetup->IdleRandomRareRange);
    table = &currentSetup->IdleRandomRareAnimations[state];
  } else if (hasRare) {
    --idleRandomRareCount;
  }
  animMan->PlayAnimation(table->GetRandomAnim(), true, AnimationManager::WrapMode::Once, true, false);
}

void AnimationHelper::Update() {
  HandleTaps();
  // Both calls feed the manager's single queue slot. If a tap and a variation fall in the same
  // frame, the variation is queued last and is the one that stays.
  PlayIdleVariation();
}

}  // namespace Harrowind::TQV
