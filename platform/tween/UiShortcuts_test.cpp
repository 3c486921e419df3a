/*
 * Runs the fade, colour, fill, position and size shortcuts together on a headless runtime and
 * checks their values half way. It then lets two single-axis tweens compete with the position
 * tween that is still running, and checks that finished tweens are no longer found by target.
 */
#include "platform/tween/UiShortcuts.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/DOTween.h"

namespace Tweening {
namespace {

TEST(UiShortcuts, FadesColoursFillsAndRectangles) {
  Engine::HeadlessRuntime runtime;
  Engine::RectTransform* rect = Engine::CreateUiObject("Panel");
  auto* group = rect->gameObject()->AddComponent<Engine::CanvasGroup>();
  auto* image = rect->gameObject()->AddComponent<Engine::Image>();
  auto* label = Engine::CreateUiObject("Label", rect)->gameObject()->AddComponent<Engine::Text>();
  auto* sprite = Engine::GameObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>();
  image->color = Engine::Color(1, 0, 0, 1);
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({100, 100});

  // Read before any tween runs, because the test does not set the label's colour itself. The fade
  // writes only alpha, so red can be compared exactly.
  const float labelRed = label->color.r;
  // Linear ease makes each expected value below a plain midpoint: a width going from 100 to 300 is
  // 200 after half of the second, a height going from 100 to 50 is 75.
  DOFade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
  DOFade(label, 0.5f, 1.0f).SetEase(Ease::Linear);
  DOColor(image, Engine::Color(0, 0, 1, 1), 1.0f).SetEase(Ease::Linear);
  DOFade(sprite, 0.0f, 1.0f).SetEase(Ease::Linear);
  DOFillAmount(image, 0.0f, 1.0f).SetEase(Ease::Linear);
  DOAnchorPos(rect, {200, 100}, 1.0f).SetEase(Ease::Linear);
  DOSizeDelta(rect, {300, 50}, 1.0f).SetEase(Ease::Linear);
  runtime.AdvanceTime(0.5f);

  EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
  EXPECT_NEAR(label->color.a, 0.75f, 1e-3f);
  EXPECT_EQ(label->color.r, labelRed) << "a fade leaves the colour";
  EXPECT_NEAR(image->color.r, 0.5f, 1e-3f);
  EXPECT_NEAR(image->color.b, 0.5f, 1e-3f);
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3f);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-3f);
  EXPECT_NEAR(rect->anchoredPosition().x, 100.0f, 1e-3f);
  EXPECT_NEAR(rect->anchoredPosition().y, 50.0f, 1e-3f);
  EXPECT_NEAR(rect->sizeDelta().x, 200.0f, 1e-3f);
  EXPECT_NEAR(rect->sizeDelta().y, 75.0f, 1e-3f);
  EXPECT_TRUE(DOTween::IsTweening(group));

  // The DOAnchorPos above still has 0.5 s left towards {200, 100}, so all three end in the same
  // advance and the order of their writes decides the result.
  DOAnchorPosX(rect, 0.0f, 0.5f).SetEase(Ease::Linear);
  DOAnchorPosY(rect, 0.0f, 0.5f).SetEase(Ease::Linear);  // the later tween of a value wins
  runtime.AdvanceTime(0.5f);
  EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(0, 0));
  // The fade has reached its full second and auto-kill is on by default.
  EXPECT_FALSE(DOTween::IsTweening(group));
}

}  // namespace
}  // namespace Tweening
