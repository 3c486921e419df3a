/*
 * Splits a tween into three layers: the base runs the clock and the curve, the middle classes
 * blend a pair of ends, and the leaf classes read and write one kind of component. Control runs
 * downwards, from the base's Update through Sample to TweenUpdate and then to the leaf's setter.
 * The getters serve the other way, filling the ends from the present value. Leaves check their
 * component reference before use, so a tween without a target keeps its timing but changes
 * nothing.
 */
#pragma once
// Components that move one value (a float, a colour, a 3D vector, a size) from a start to an end
// value over a set length through a curve: once, in a loop or back and forth. They stand still
// until played, reset with play, or enabled with auto-play. Played the other way, a finished
// tween runs back from where it stands.
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/system/Event.h"

namespace Harrowind::Animation {

// Holds the timing state for any kind of value. A subclass supplies TweenUpdate to apply a factor
// and the two methods that capture the current value as an end.
class UITweener : public Engine::MonoBehaviour {
 public:
  enum class TweenMode : int32_t { Once = 0, Loop = 1, PingPong = 2 };
  static constexpr float DEFAULT_AMOUNT_PER_DELTA = 1.0f;

  // Maps the linear factor to the one applied. When empty, the linear factor is used directly.
  std::optional<Engine::AnimationCurve> tweenCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  TweenMode tweenMode = TweenMode::Once;
  // Seconds from one end to the other. A change takes effect the next time the rate is asked for.
  float tweenLength = 1.0f;
  float startDelay = 0.0f;
  // Selects the unscaled clock for both the step and the start delay, so the tween runs on when
  // the time scale is 0.
  bool useRealTime = false;
  bool autoPlayOnEnable = false;
  // Raised in Once mode only, at either end, depending on the direction.
  System::Event<> onComplete;
  // Raised in Loop mode when the factor passes 1. PingPong turns without it.
  System::Event<> onLoop;
  // Raised after each value has been applied, including the jumps to start or end.
  System::Event<> onValueUpdated;
  // A time on the clock chosen by useRealTime, valid only while started is set.
  float startTime = 0.0f;
  // Position between the ends before the curve: 0 is the start value and 1 the end value,
  // whichever way the tween plays.
  float tweenFactor = 0.0f;
  // The length that amountPerDelta was derived from, kept to notice a change of tweenLength.
  float currentDuration = 0.0f;
  // Factor change per second, negative when playing backwards. Read it through AmountPerDelta when
  // the length may have changed.
  float amountPerDelta = DEFAULT_AMOUNT_PER_DELTA;
  // Tells whether the start time has been fixed for this run, which is separate from whether the
  // tween is playing.
  bool started = false;
  bool isFinished = false;
  bool updating = false;

  float TweenLength() const { return tweenLength; }
  float StartDelay() const { return startDelay; }
  bool Updating() const { return updating; }
  // Re-derives the rate when the length changed, keeping the direction.
  float AmountPerDelta();

  void Play(bool forward);
  void ResetToBeginning(bool play);
  void Sample();
  // Drops the sign, because the direction lives in the rate and not in the length.
  void SetTweenLength(float length) { tweenLength = std::abs(length); }
  void SetTweenStartDelay(float delay) { startDelay = std::abs(delay); }

  // Jumps to the value without changing whether the tween is playing, so a running one moves on
  // from there.
  virtual void SetTweenToStart();
  virtual void SetTweenToEnd();
  // Receives the factor after the curve, which may lie outside 0 to 1 if the curve does.
  virtual void TweenUpdate(float factor, bool finished) = 0;
  virtual void SetStartToCurrentValue() = 0;
  virtual void SetEndToCurrentValue() = 0;
  // The editor's set-up: takes the driven component, then makes the current value both ends.
  virtual void Reset();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  // Hook for Reset to find the component to drive on the same object. The default suits a tween
  // that needs none.
  virtual void TakeComponent() {}

 private:
  float Curve(float factor) const { return tweenCurve ? tweenCurve->Evaluate(factor) : factor; }
};

// Blends two floats, leaving the source and target of the value to the subclass.
class TweenFloat : public UITweener {
 public:
  float from = 0.0f;
  float to = 0.0f;
  virtual float Value() const = 0;
  virtual void SetValue(float value) = 0;
  void TweenUpdate(float factor, bool finished) override;
  void SetStartToCurrentValue() override { from = Value(); }
  void SetEndToCurrentValue() override { to = Value(); }
};

class TweenCanvasGroupAlpha : public TweenFloat {
 public:
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  std::unique_ptr<Engine::Component> Clone() const override;
  // Without a group the value reads as 0, so capturing an end then stores 0.
  float Value() const override { return canvasGroup ? canvasGroup->alpha : 0.0f; }
  void SetValue(float value) override {
    if (canvasGroup) canvasGroup->alpha = value;
  }

 protected:
  void TakeComponent() override { canvasGroup = GetComponent<Engine::CanvasGroup>(); }
};

// Blends all four channels, alpha included, so equal alphas at both ends are needed to keep the
// opacity steady.
class TweenColour : public UITweener {
 public:
  Engine::Color fromColour = Engine::Color::white();
  Engine::Color toColour = Engine::Color::white();
  virtual Engine::Color ColourValue() const = 0;
  virtual void SetColourValue(Engine::Color value) = 0;
  void TweenUpdate(float factor, bool finished) override;
  void SetStartToCurrentValue() override { fromColour = ColourValue(); }
  void SetEndToCurrentValue() override { toColour = ColourValue(); }
};

class TweenGraphicColour : public TweenColour {
 public:
  Engine::Ref<Engine::Graphic> tweenGraphic;
  std::unique_ptr<Engine::Component> Clone() const override;
  // Falls back to white, the same colour that both ends start with.
  Engine::Color ColourValue() const override { return tweenGraphic ? tweenGraphic->color : Engine::Color::white(); }
  void SetColourValue(Engine::Color value) override {
    if (tweenGraphic) tweenGraphic->color = value;
  }

 protected:
  void TakeComponent() override { tweenGraphic = GetComponent<Engine::Graphic>(); }
};

class TweenSpriteColour : public TweenColour {
 public:
  Engine::Ref<Engine::SpriteRenderer> tweenRenderer;
  std::unique_ptr<Engine::Component> Clone() const override;
  Engine::Color ColourValue() const override { return tweenRenderer ? tweenRenderer->color : Engine::Color::white(); }
  void SetColourValue(Engine::Color value) override {
    if (tweenRenderer) tweenRenderer->color = value;
  }

 protected:
  void TakeComponent() override { tweenRenderer = GetComponent<Engine::SpriteRenderer>(); }
};

// Blends x, y and z separately and keeps the transform that its subclasses drive.
class TweenVector : public UITweener {
 public:
  Engine::Vector3 from{};
  Engine::Vector3 to{};
  Engine::Vector3 From() const { return from; }
  Engine::Vector3 To() const { return to; }
  virtual Engine::Vector3 Value() const = 0;
  virtual void SetValue(Engine::Vector3 value) = 0;
  virtual void SetFromAndTo(Engine::Vector3 start, Engine::Vector3 end) {
    from = start;
    to = end;
  }
  void TweenUpdate(float factor, bool finished) override;
  void SetStartToCurrentValue() override { from = Value(); }
  void SetEndToCurrentValue() override { to = Value(); }

 protected:
  // Overwrites a transform set earlier through SetTransform with the object's own.
  void TakeComponent() override { operatingTransform = transform(); }
  Engine::Ref<Engine::Transform> operatingTransform;
};

class TweenPosition : public TweenVector {
 public:
  // Chooses world or local space for both reading and writing. The stored ends are not converted
  // when it changes.
  bool useWorldMode = false;
  std::unique_ptr<Engine::Component> Clone() const override;
  void SetTransform(Engine::Transform* value) { operatingTransform = value; }
  Engine::Vector3 Value() const override;
  void SetValue(Engine::Vector3 value) override;
};

// Blends Euler angles as plain numbers, not along the shortest turn: from 350 to 10 the half-way
// angle is 180.
class TweenRotation : public TweenVector {
 public:
  std::unique_ptr<Engine::Component> Clone() const override;
  void SetTransform(Engine::Transform* value) { operatingTransform = value; }
  Engine::Vector3 Value() const override;
  void SetValue(Engine::Vector3 value) override;
};

class TweenScale : public TweenVector {
 public:
  std::unique_ptr<Engine::Component> Clone() const override;
  void SetTransform(Engine::Transform* value) { operatingTransform = value; }
  Engine::Vector3 Value() const override;
  void SetValue(Engine::Vector3 value) override;
};

// Drives the size of a rectangle transform. It extends the base directly because its ends have two
// components, not three.
class TweenSizeDelta : public UITweener {
 public:
  Engine::Ref<Engine::RectTransform> tweenTransform;
  Engine::Vector2 fromSizeDelta{};
  Engine::Vector2 toSizeDelta{};
  std::unique_ptr<Engine::Component> Clone() const override;
  void TweenUpdate(float factor, bool finished) override;
  void SetStartToCurrentValue() override;
  void SetEndToCurrentValue() override;

 protected:
  // The cast gives null on an object with a plain transform, and the tween then leaves sizes
  // alone.
  void TakeComponent() override { tweenTransform = dynamic_cast<Engine::RectTransform*>(transform()); }
};

}  // namespace Harrowind::Animation
