#pragma once
// Tweens of UI and sprite values: fades and colours of canvas groups, images, texts and sprite
// renderers, an image's fill, a rectangle's anchored position and size. Each sets its component as
// the target.
#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
}  // namespace Engine

namespace Tweening {

Tween DOFade(Engine::CanvasGroup* group, float endValue, float duration);
// Images and texts are graphics: only the alpha of their colour moves.
Tween DOFade(Engine::Graphic* graphic, float endValue, float duration);
Tween DOFade(Engine::SpriteRenderer* renderer, float endValue, float duration);
Tween DOColor(Engine::Graphic* graphic, Engine::Color endValue, float duration);
Tween DOColor(Engine::SpriteRenderer* renderer, Engine::Color endValue, float duration);
Tween DOFillAmount(Engine::Image* image, float endValue, float duration);

Tween DOAnchorPos(Engine::RectTransform* rect, Engine::Vector2 endValue, float duration);
Tween DOAnchorPosX(Engine::RectTransform* rect, float endValue, float duration);
Tween DOAnchorPosY(Engine::RectTransform* rect, float endValue, float duration);
Tween DOSizeDelta(Engine::RectTransform* rect, Engine::Vector2 endValue, float duration);

}  // namespace Tweening
