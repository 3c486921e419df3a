#pragma once
// A pooled sprite effect of the board: a small animated picture (a cloud, a flash, a flying tile)
// that waits its delay, plays its type's animation, may travel to a point and fade on the way, and
// gives itself back to its pool once its animator reaches a state tagged "finished" with no
// travel left. The effects controller places and starts it.
#include <cstdint>
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/system/EnumNames.h"

class ObjectPool;

namespace Harrowind::TQV::MatchThree {

// The integer is the animator's "EffectType".
DW_ENUM(EFxEffectType, int32_t, GiftboxCloud, GiftboxCloudBig, PotionCloud, PotionCloudBig, PotionLiquid,
        PotionLiquidBig, Beam, DestroyTile, Transition, Sparkle, TNT, FlyingGiftbox, FlyingPotHorizontal,
        FlyingPotVertical, Impact, FlyingBlue, FlyingGreen, FlyingOrange, FlyingPink, FlyingWhite, FlyingBlueberry,
        FlyingStrawberry, FlyingCarrot, FlyingPotato, FlyingLogs, FlyingRope, FlyingHammer, AttackOrb, Butterflies,
        FlyingRainbowBomb, FlyingYellow, Count)

class SpriteEffect : public Engine::Cloneable<SpriteEffect, Engine::MonoBehaviour> {
 public:
  static constexpr const char* sidEffectType = "EffectType";
  static constexpr const char* sidResetEffect = "ResetEffect";
  static constexpr const char* sidDone = "Done";
  static constexpr const char* sidWait = "Wait";
  static constexpr const char* sidFinished = "finished";
  static constexpr const char* sidEffect = "effect";

  // The animated child; its animator is taken when the component is created.
  Engine::Ref<Engine::GameObject> effect;
  Engine::Ref<Engine::SpriteRenderer> underlay;
  Engine::Ref<Engine::SpriteRenderer> overlay;
  Engine::Ref<Engine::SpriteRenderer> noncolored;
  // The pool it returns to; owned by the effects controller.
  ObjectPool* pool = nullptr;
  Engine::Ref<Engine::Animator> animator;
  EFxEffectType effectType = EFxEffectType::GiftboxCloud;
  float delayTime = 0.0f;
  float translationTimeTotal = 0.0f;
  float translationTimeCurrent = 0.0f;
  Engine::Vector3 startPosition;
  Engine::Vector3 deltaPosition;
  bool timerStarted = false;
  bool fadeOut = false;

  void Create(EFxEffectType type, Engine::Color colour, float delay);
  void SetTimer(float time);
  void SetSpriteEffectType(EFxEffectType type);
  // Travels from where it stands to (endX, endY) over travelTime, fading out on the last quarter
  // when fade is set; the depth stays.
  void SetSpriteEffectType(EFxEffectType type, float endX, float endY, float travelTime, bool fade);
  void SetColor(Engine::Color colour);
  void SetLayer(int32_t layer);
  float percentFinished() const;
  // The effect child's renderer, when it has one.
  Engine::SpriteRenderer* effectRenderer() const;


 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Harrowind::TQV::MatchThree
