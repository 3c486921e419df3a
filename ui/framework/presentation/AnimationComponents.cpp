/*
 * Plays sounds, tweens and animator changes for objects placed in scenes and templates. Habitat
 * items ask a statically registered map whether to animate in: with effects they tween to their
 * resting pose, without them they are set there directly. Sounds go through the session hub's
 * table and are skipped when there is none. The timed animator pieces run as routines begun in
 * Start.
 */
#include "ui/framework/presentation/AnimationComponents.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"

namespace Harrowind::TQV {

namespace {
// Null without a hub or without its table, so callers test the result before playing.
AudioData* SoundTable() {
  GameData* hub = GameData::Instance();
  return hub ? hub->AudioClips.get() : nullptr;
}
}  // namespace

// ---- AnimationEvents

void AnimationEvents::PlaySoundClip(const Clip& clip) {
  if (AudioData* sounds = SoundTable()) sounds->PlaySound(clip);
}

void AnimationEvents::PlayRandomSoundClip(const Clip& clip) {
  // The integer Range leaves out its upper bound: it draws 0 to 5, and only 0 plays.
  if (Engine::Random::Range(0, 6) == 0) PlaySoundClip(clip);
}

// Chooses the handler by the event's function name; events with other names are ignored.
void AnimationEvents::OnAnimationEvent(const Engine::AnimationEvent& event) {
  if (event.functionName == "PlaySoundClip") {
    PlaySoundClip(Engine::AudioClip::Load(event.stringParameter));
  } else if (event.functionName == "PlayRandomSoundClip") {
    PlayRandomSoundClip(Engine::AudioClip::Load(event.stringParameter));
  }
}

// ---- CustomAnimations

void CustomAnimations::RegisterHabitatMap(Engine::Component* owner, const bool* showEffect) {
  // The flag is kept as a bare pointer and read on later calls, so it must live as long as the
  // owner. HabitatMapShowsEffects checks the owner first and does not read the flag once that
  // reference is empty.
  habitatMap_ = owner;
  habitatShowEffect_ = showEffect;
}

bool CustomAnimations::HabitatMapExists() { return static_cast<bool>(habitatMap_); }

bool CustomAnimations::HabitatMapShowsEffects() { return habitatMap_ && habitatShowEffect_ && *habitatShowEffect_; }

void CustomAnimations::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(item, effect);
}

void CustomAnimations::Start() {
  if (HabitatMapExists()) PlayAnimation(HabitatMapShowsEffects());
}

// Acts only after PlayAnimation has armed isDisable through the Disable type. The mark is cleared
// before the other checks, so one arming serves one disabling, even if the map shows no effects at
// that moment.
void CustomAnimations::OnDisable() {
  if (!isDisable) return;
  isDisable = false;
  if (HabitatMapShowsEffects() && effect && GameData::Instance()) {
    if (AudioData* sounds = SoundTable()) sounds->PlaySound(EAudioClips::HabitatItem, 0);
    PlayEffect();
  }
}

void CustomAnimations::PlayEffect() {
  if (!effect) return;
  if (auto* particles = effect->GetComponent<Engine::ParticleSystem>()) particles->Play();
}

void CustomAnimations::PlayAnimation(bool showEffect) {
  if (showEffect) {
    if (AudioData* sounds = SoundTable()) sounds->PlaySound(EAudioClips::HabitatItem, 0);
  }
  Engine::Transform* t = transform();
  const Engine::Vector3 unit = Engine::Vector3::one();
  // Holds a Ref rather than a plain this, so a tween that completes after the component is gone
  // does nothing.
  const auto playEffect = [ref = Engine::Ref<CustomAnimations>(this)] {
    if (ref) ref->PlayEffect();
  };
  switch (currentAnimation) {
    case AnimationType::Jump:
      if (showEffect) {
        Tweening::DOScale(t, unit, 0.3f).SetEase(Tweening::Ease::OutBack);
        Tweening::DOLocalMoveY(t, 0.0f, 0.3f).OnComplete(playEffect);
      } else {
        // Same end pose as the tweens: unit scale and local height 0, with x and z left alone.
        t->SetLocalScale(unit);
        Engine::Vector3 p = t->localPosition();
        p.y = 0.0f;
        t->SetLocalPosition(p);
      }
      break;
    case AnimationType::Expand:
      if (showEffect) {
        PlayEffect();
        Tweening::DOScale(t, unit, 0.3f).SetEase(Tweening::Ease::OutBack);
      } else {
        t->SetLocalScale(unit);
      }
      break;
    case AnimationType::Appear:
      if (showEffect) {
        PlayEffect();
        // The particles start at once, while the stretch waits 0.5 s and then takes 0.5 s, ending
        // at about 1 s.
        Tweening::DOScaleY(t, 1.0f, 0.5f).SetDelay(0.5f).SetEase(Tweening::Ease::OutBack);
      } else {
        t->SetLocalScale(unit);
      }
      break;
    case AnimationType::Fall:
      if (showEffect) {
        Tweening::DOLocalMove(t, fallvalue, 0.3f)
            .SetDelay(Engine::Random::Range(0.05f, 0.1f))
            .SetEase(Tweening::Ease::OutBounce)
            .OnComplete(playEffect);
      } else {
        t->SetLocalPosition(fallvalue);
      }
      break;
    case AnimationType::PunchPosition:
      // A shake ends where it began, so there is no pose to set when effects are off.
      if (showEffect) Tweening::DOShakePosition(t, 0.3f, 0.1f, 10, 90.0f, true).OnComplete(playEffect);
      break;
    case AnimationType::FX:
      if (showEffect) PlayEffect();
      break;
    case AnimationType::Disable:
      // Nothing moves now; this arms OnDisable.
      isDisable = true;
      break;
    case AnimationType::Appear_Fall:
      if (showEffect) {
        // Copied because the second tween is only created when the first completes. Growing takes
        // 0.3 s, the pause 0.02 to 0.05 s and the drop 0.3 s, so the particles play after about
        // 0.62 to 0.65 s.
        const Engine::Vector3 rest = fallvalue;
        Tweening::DOScale(t, unit, 0.3f).SetEase(Tweening::Ease::OutBack).OnComplete([t, rest, playEffect] {
          Tweening::DOLocalMove(t, rest, 0.3f)
              .SetDelay(Engine::Random::Range(0.02f, 0.05f))
              .SetEase(Tweening::Ease::InCubic)
              .OnComplete(playEffect);
        });
      } else {
        t->SetLocalScale(unit);
        t->SetLocalPosition(fallvalue);
      }
      break;
    case AnimationType::Upgrade:
      if (showEffect) {
        Tweening::DOPunchScale(t, unit * 0.2f, 0.5f, 1, 1.0f).SetEase(Tweening::Ease::OutBack).OnComplete(playEffect);
      } else {
        t->SetLocalScale(unit);
      }
      break;
    case AnimationType::Fade_In:
      if (!item) break;
      if (showEffect) {
        Tweening::DOFade(item.get(), 1.0f, 0.3f).SetDelay(Engine::Random::Range(0.02f, 0.05f)).OnComplete(playEffect);
      } else {
        item->color = Engine::Color::white();
      }
      break;
    case AnimationType::None:
    case AnimationType::Fullrotate:
      break;
  }
}

// ---- FlyAnimation, TriggerAnimation, HBT_Animation_Index

void FlyAnimation::Start() { Tweening::DOLocalMove(transform(), target, 3.0f); }

void TriggerAnimation::RemapReferences(const Engine::CloneMap& map) { map.Remap(animator); }

void TriggerAnimation::Start() { StartRoutine(Blast()); }

Engine::Routine TriggerAnimation::Blast() {
  co_await Engine::Wait::Seconds(waitTime);
  // Checked after the wait, since the animator may have gone in the meantime.
  if (animator) animator->SetTrigger("Blast");
}

void HBT_Animation_Index::RemapReferences(const Engine::CloneMap& map) { map.Remap(anim); }

void HBT_Animation_Index::Start() { StartRoutine(Cycle()); }

Engine::Routine HBT_Animation_Index::Cycle() {
  // Replaces any assigned animator with the one on this object.
  anim = GetComponent<Engine::Animator>();
  for (;;) {
    co_await Engine::Wait::Seconds(3.0f);
    // The + 1 makes numberOfAnimations itself reachable: with 3, the draw is 0, 1, 2 or 3.
    if (anim) anim->SetInteger("Animation Index", Engine::Random::Range(0, numberOfAnimations + 1));
  }
}

}  // namespace Harrowind::TQV
