/*
 * Carries one pooled sprite effect through its delay, its animation, an optional trip and its
 * return to the pool. The setters store type, travel and colour, and SetTimer arms the delay.
 * Update then does the work frame by frame: it hands the type to the animator when the delay ends
 * and moves the object while travel time is left. The animator answers through its state tags, and
 * the finished tag is what lets Update store the object.
 */
#include "matchthree/play/effects/SpriteEffect.h"

#include "foundation/core/ObjectPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {

namespace {

void Tint(const Engine::Ref<Engine::SpriteRenderer>& renderer, Engine::Color colour) {
  if (Engine::SpriteRenderer* shown = renderer.get()) shown->color = colour;
}

}  // namespace

void SpriteEffect::Awake() {
  if (Engine::GameObject* child = effect.get(); child != nullptr && animator.get() == nullptr)
    animator = child->GetComponent<Engine::Animator>();
}

Engine::SpriteRenderer* SpriteEffect::effectRenderer() const {
  Engine::GameObject* child = effect.get();
  return child != nullptr ? child->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

// The type given here goes into the object's name only; the animation is picked by effectType,
// which SetSpriteEffectType must set before the delay runs out.
void SpriteEffect::Create(EFxEffectType type, Engine::Color colour, float delay) {
  gameObject()->name = System::Format("SpriteEffect :: {0}", System::Enum::ToString(type));
  SetColor(colour);
  SetTimer(delay);
}

void SpriteEffect::SetTimer(float time) {
  delayTime = time;
  timerStarted = true;
}

void SpriteEffect::SetSpriteEffectType(EFxEffectType type) { effectType = type; }

void SpriteEffect::SetSpriteEffectType(EFxEffectType type, float endX, float endY, float travelTime, bool fade) {
  effectType = type;
  translationTimeTotal = travelTime;
  translationTimeCurrent = travelTime;
  // The trip starts from the current position, so the object has to be placed before this call.
  // From (1, 2) to (4, 6) the delta is (3, 4), and its z of 0 keeps the depth.
  startPosition = transform()->position();
  deltaPosition = {endX - startPosition.x, endY - startPosition.y, 0.0f};
  fadeOut = fade;
}

void SpriteEffect::SetColor(Engine::Color colour) {
  if (Engine::SpriteRenderer* shown = effectRenderer()) shown->color = colour;
  Tint(underlay, colour);
  Tint(overlay, colour);
  // This part stays white and takes over just the alpha, so it fades along without being tinted.
  if (fadeOut) Tint(noncolored, Engine::Color{1.0f, 1.0f, 1.0f, colour.a});
}

void SpriteEffect::SetLayer(int32_t layer) {
  gameObject()->layer = layer;
  if (Engine::GameObject* child = effect.get()) child->layer = layer;
  for (const auto* part : {&underlay, &overlay, &noncolored})
    if (Engine::SpriteRenderer* shown = part->get()) shown->gameObject()->layer = layer;
}

float SpriteEffect::percentFinished() const {
  if (timerStarted) return 0.0f;
  if (translationTimeCurrent > 0.0f && translationTimeTotal > 0.0f) return translationTimeCurrent / translationTimeTotal;
  const Engine::Animator* a = animator.get();
  if (a == nullptr) return 0.0f;
  if (a->IsCurrentStateTag(0, sidEffect)) return a->CurrentNormalizedTime(0);
  if (a->IsCurrentStateTag(0, sidFinished)) return 1.0f;
  return 0.0f;
}

void SpriteEffect::Update() {
  const float delta = Engine::Time::deltaTime();
  Engine::Animator* a = animator.get();
  if (timerStarted) {
    delayTime -= delta;
    if (delayTime > 0.0f) return;
    if (Engine::GameObject* child = effect.get()) child->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (a != nullptr) {
      a->SetInteger(sidEffectType, static_cast<int32_t>(effectType));
      a->SetTrigger(sidResetEffect);
    }
    timerStarted = false;
    // The travel time is first reduced on the next frame, so the delay's last frame does not
    // shorten the trip.
    return;
  }
  if (translationTimeCurrent > 0.0f) {
    translationTimeCurrent -= delta;
    if (translationTimeCurrent <= 0.0f) {
      // Clamping to 0 makes progress exactly 1 below, so the last step lands on the end point
      // however long the frame was.
      translationTimeCurrent = 0.0f;
      if (a != nullptr) a->SetTrigger(sidDone);
    }
    const float progress = translationTimeTotal > 0.0f ? 1.0f - translationTimeCurrent / translationTimeTotal : 1.0f;
    transform()->SetPosition(startPosition + deltaPosition * progress);
    if (fadeOut) {
      const Engine::SpriteRenderer* shown = effectRenderer();
      Engine::Color colour = shown != nullptr ? shown->color : Engine::Color::white();
      // The alpha falls in a straight line over the last quarter: 1 at progress 0.75, 0.4 at 0.9
      // and 0 at 1.
      if (progress >= 0.75f) colour.a = (1.0f - progress) * 4.0f;
      SetColor(colour);
      if (Engine::GameObject* child = effect.get()) child->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
  }
  // An animation that finishes before the trip does must wait: the object is stored only after it
  // has arrived.
  if (a != nullptr && a->IsCurrentStateTag(0, sidFinished) && translationTimeCurrent <= 0.0f) {
    translationTimeTotal = 0.0f;
    translationTimeCurrent = 0.0f;
    a->SetTrigger(sidWait);
    if (pool != nullptr) pool->Store(gameObject());
  }
}

}  // namespace Harrowind::TQV::MatchThree
