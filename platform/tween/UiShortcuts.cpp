/*
 * Builds a tween for each shortcut out of a getter and a setter that both hold an Engine::Ref to
 * the component. Make records that component as the target and hands the finished tween to
 * DOTween::Add. The getter is not run here: ValueTween::Startup calls it when the delay has
 * passed, so a tween starts from what the component holds then. From there on, each step writes
 * back through the setter.
 */
#include "platform/tween/UiShortcuts.h"

#include <memory>
#include <utility>

#include "platform/engine/Ref.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/DOTween.h"

namespace Tweening {

using Engine::Color;
using Engine::Ref;
using Engine::Vector2;

namespace {

template <typename T, typename Get, typename Set>
Tween Make(Engine::Object* target, Get&& getter, Set&& setter, T end, float duration) {
  // `end` is stored as given. Startup decides whether it is a final value or an offset, so a
  // SetRelative chained onto the returned handle still counts.
  auto core = std::make_shared<Detail::ValueTween<T>>(std::forward<Get>(getter), std::forward<Set>(setter), end,
                                                      duration);
  core->target = target;
  // TargetGone reads this flag together with an empty `target`, so a tween made with a null target
  // is not taken for one whose target was destroyed.
  core->hasTarget = target != nullptr;
  return DOTween::Add(std::move(core));
}

// The alpha of a component's `color` field.
template <typename C>
Tween FadeColor(C* component, float endValue, float duration) {
  // The lambdas outlive this call inside the tween, so each captures its own copy of the Ref.
  Ref<C> c(component);
  return Make<float>(
      component, [c] { return c->color.a; }, [c](float a) { c->color.a = a; }, endValue, duration);
}

// Writes all four channels. A fade running on the same component also sets alpha, and the one
// applied last in a frame decides it.
template <typename C>
Tween TweenColor(C* component, Color endValue, float duration) {
  Ref<C> c(component);
  return Make<Color>(
      component, [c] { return c->color; }, [c](Color v) { c->color = v; }, endValue, duration);
}

}  // namespace

Tween DOFade(Engine::CanvasGroup* group, float endValue, float duration) {
  Ref<Engine::CanvasGroup> g(group);
  return Make<float>(
      group, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endValue, duration);
}

Tween DOFade(Engine::Graphic* graphic, float endValue, float duration) { return FadeColor(graphic, endValue, duration); }
Tween DOFade(Engine::SpriteRenderer* renderer, float endValue, float duration) {
  return FadeColor(renderer, endValue, duration);
}
Tween DOColor(Engine::Graphic* graphic, Color endValue, float duration) { return TweenColor(graphic, endValue, duration); }
Tween DOColor(Engine::SpriteRenderer* renderer, Color endValue, float duration) {
  return TweenColor(renderer, endValue, duration);
}

Tween DOFillAmount(Engine::Image* image, float endValue, float duration) {
  Ref<Engine::Image> i(image);
  return Make<float>(
      image, [i] { return i->fillAmount(); }, [i](float v) { i->SetFillAmount(v); }, endValue, duration);
}

Tween DOAnchorPos(Engine::RectTransform* rect, Vector2 endValue, float duration) {
  Ref<Engine::RectTransform> r(rect);
  return Make<Vector2>(
      rect, [r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, endValue, duration);
}

// The setter reads y again at each step, so an X and a Y tween can run together, each keeping what
// the other wrote. Going linearly from x = 0 to 200, the half-way step writes {100, current y}.
Tween DOAnchorPosX(Engine::RectTransform* rect, float endValue, float duration) {
  Ref<Engine::RectTransform> r(rect);
  return Make<float>(
      rect, [r] { return r->anchoredPosition().x; },
      [r](float v) { r->SetAnchoredPosition({v, r->anchoredPosition().y}); }, endValue, duration);
}

Tween DOAnchorPosY(Engine::RectTransform* rect, float endValue, float duration) {
  Ref<Engine::RectTransform> r(rect);
  return Make<float>(
      rect, [r] { return r->anchoredPosition().y; },
      [r](float v) { r->SetAnchoredPosition({r->anchoredPosition().x, v}); }, endValue, duration);
}

Tween DOSizeDelta(Engine::RectTransform* rect, Vector2 endValue, float duration) {
  Ref<Engine::RectTransform> r(rect);
  return Make<Vector2>(
      rect, [r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, endValue, duration);
}

}  // namespace Tweening
