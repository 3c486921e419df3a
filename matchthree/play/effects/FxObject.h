#pragma once
// A pooled board effect: the effects controller takes one from its type's pool and starts it with
// a request record. It then lives by itself: it waits its start delay, shows its visuals, travels
// and scales, runs its chain, waits for its animator to reach a state tagged "finished", and gives
// itself back to its pool. A block that is destroyed under it hears of its release.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "matchthree/board/blocks/IBlockEffects.h"
#include "matchthree/board/cells/CellVectors.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/anim/Animator.h"
#include "platform/system/Event.h"
#include "platform/tween/Shortcuts.h"

namespace Harrowind::TQV::MatchThree {

class FxChainOperator;
class PowerMoveEffect;

class FxObject : public Engine::MonoBehaviour, public IFxObject {
 public:
  enum class State : int32_t { None = 0, Active = 1, Finish = 2, Release = 3, Done = 4 };

  static constexpr const char* sidEffectState = "effect";
  // Where a group's effect starts from its owner cell: half its width right and half its height
  // down, in whole cells.
  static Engine::Vector3 CentreOffset(Vector2Int groupSize);
  static constexpr const char* sidFinished = "finished";
  static constexpr const char* sidEffectType = "EffectType";
  static constexpr const char* sidResetEffect = "ResetEffect";
  static constexpr const char* sidDone = "Done";
  static constexpr const char* sidWait = "Wait";
  static constexpr const char* sidBlockType = "blockType";
  static constexpr const char* sidColour = "Colour";
  static constexpr const char* sidNumber = "Number";

  // The effect type whose pool the object belongs to.
  int32_t group = 0;
  // The visual root, shown while the effect plays; further objects shown and hidden with it.
  Engine::Ref<Engine::GameObject> _context;
  std::vector<Engine::Ref<Engine::GameObject>> activeObjects;
  Engine::Ref<Engine::Animator> animator;
  // Gives the object back to its pool; false when it has none. Set by the pool that made it.
  std::function<bool(FxObject&)> objectPool;

  int32_t effectType = 0;
  int32_t effectColor = 0;
  int32_t blockType = 0;
  bool IsEffecting = false;
  bool IsFinished = false;
  Engine::Color blockColor = Engine::Color::white();

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<FxObject>(*this); }

  // Starts one effect for the request; grid offset is the board's first cell.
  void Create(PowerMoveEffect& request, Engine::Vector3 gridOffset, Engine::Color colour);
  void SetDelayTimer(float time);
  void AttachOn(Engine::Transform* target);
  float GetPercentFinished() const;
  void Release();
  void Cleanup();
  void Activate();

  State CurrState() const { return state_; }
  PowerMoveEffect* param() const { return param_; }
  float timeElpased() const { return timeElpased_; }
  Engine::Vector3 targetPosition() const { return targetPosition_; }
  // Whether the animator declares the parameter (one of the sid names above).
  bool Declares(std::string_view name) const;

  // IFxObject
  void AddReleaseListener(ReleaseListener listener) override;
  float FinishedFraction() const override { return GetPercentFinished(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Step(float delta);
  void MarkDone();
  void OnStateEntered(const std::string& tag);
  void OnStateExited(const std::string& tag);
  // The animator parameters the object drives, in the order of their sid names.
  enum class Param : uint8_t { EffectType, BlockType, Colour, Number, ResetEffect, Wait, Done, Count };
  bool Declares(Param param) const { return (declared_ & (1u << static_cast<uint32_t>(param))) != 0; }
  void SetParam(Param param, int32_t value);
  void SetTrigger(Param param);
  void ShowVisuals(bool shown);
  // Subscribes to the animator's state notices; a second call does nothing.
  void Subscribe();

  PowerMoveEffect* param_ = nullptr;
  State state_ = State::None;
  bool isDone_ = false;
  float postDelay_ = 0.0f;
  float delayStartTime_ = 0.0f;
  float translationTimeTotal_ = 0.0f;
  float translationTimeCurrent_ = 0.0f;
  float timeElpased_ = 0.0f;
  Engine::Vector3 startPosition_;
  Engine::Vector3 targetPosition_;
  Engine::Vector3 endScale_ = Engine::Vector3::one();
  Engine::Vector3 startScale_ = Engine::Vector3::one();
  bool timerStarted_ = false;
  // A bit per Param the animator declares: asked several times per effect.
  uint32_t declared_ = 0;
  // Each Param's slot in the controller it was looked up in: an effect sets them on every use.
  std::array<int32_t, static_cast<size_t>(Param::Count)> slots_{};
  std::shared_ptr<const Engine::AnimatorController> slotsOf_;
  Engine::Ref<FxChainOperator> chain_;
  // Each use of a pooled effect travels again.
  Tweening::TweenStorage travel_;
  std::vector<ReleaseListener> releaseListeners_;
  Engine::Ref<Engine::Animator> subscribedTo_;
  System::Event<const std::string&, int32_t>::Token enterToken_{};
  System::Event<const std::string&, int32_t>::Token exitToken_{};
};

}  // namespace Harrowind::TQV::MatchThree
