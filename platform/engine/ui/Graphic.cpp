#include "platform/engine/ui/Graphic.h"

#include <array>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/MeshEffect.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Shadow.h"
#include "platform/engine/ui/UIGreyOut.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const {
  return gameObject()->HasRole(Role::RectTransform) ? static_cast<RectTransform*>(transform()) : nullptr;
}

Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t != nullptr; t = t->parent()) {
    if (!t->gameObject()->HasRole(Role::Canvas)) continue;
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
      if (c->enabled()) return c;
    }
  }
  return nullptr;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  const Color now = currentTint();
  if (!useAlpha) target.a = now.a;
  fadeFrom_ = now;
  fadeTo_ = target;
  fadeUnscaled_ = ignoreTimeScale;
  fadeStart_ = ignoreTimeScale ? Time::unscaledTime() : Time::timeAsDouble();
  fadeDuration_ = duration;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  Color target = currentTint();
  target.a = alpha;
  CrossFadeColor(target, duration, ignoreTimeScale, true);
}

Color Graphic::currentTint() const {
  if (fadeDuration_ <= 0.0f) return fadeTo_;
  const double now = fadeUnscaled_ ? Time::unscaledTime() : Time::timeAsDouble();
  const float t = static_cast<float>((now - fadeStart_) / fadeDuration_);
  return Color::Lerp(fadeFrom_, fadeTo_, t);
}

ScreenQuad Graphic::ComputeQuad(const CameraView* camera) const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return {};
  std::array<Vector3, 4> corners;
  rt->GetWorldCorners(corners);
  const Vector2 bl = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  const Vector2 tl = RectTransformUtility::WorldToScreenPoint(camera, corners[1]);
  const Vector2 br = RectTransformUtility::WorldToScreenPoint(camera, corners[3]);
  const Vector2 across = br - bl;
  const Vector2 up = tl - bl;
  const float width = across.magnitude();
  const float height = up.magnitude();
  const Vector2 centre = bl + across * 0.5f + up * 0.5f;
  ScreenQuad q;
  q.rect = {centre.x - width / 2.0f, centre.y - height / 2.0f, width, height};
  q.rotation = width > 0.0f ? std::atan2(across.y, across.x) * Mathf::Rad2Deg : 0.0f;
  if (std::fabs(q.rotation) < 1e-3f) q.rotation = 0.0f;
  q.pivot = centre;
  return q;
}

float Graphic::ScreenScale(const CameraView* camera) const {
  const Transform* t = transform();
  const Vector2 a = RectTransformUtility::WorldToScreenPoint(camera, t->TransformPoint(Vector3::zero()));
  const Vector2 b = RectTransformUtility::WorldToScreenPoint(camera, t->TransformPoint(Vector3::right()));
  return (b - a).magnitude();
}

void Graphic::Render(const UiDrawContext& context) const {
  const float scale = ScreenScale(context.camera);
  if (BaseMeshEffect* effect = GetComponent<BaseMeshEffect>(); effect != nullptr && effect->IsActive()) {
    // The effect rewrites one quad of the graphic; each block of six is drawn as a copy.
    thread_local VertexHelper mesh;
    mesh.Clear();
    const RectTransform* rt = rectTransform();
    const Rect r = rt != nullptr ? rt->rect() : Rect{};
    const Color32 own = Color32(color * currentTint());
    mesh.AddQuad({Vector3{r.x, r.y, 0.0f}, Vector3{r.x + r.width, r.y, 0.0f}, Vector3{r.x + r.width, r.y + r.height, 0.0f},
                  Vector3{r.x, r.y + r.height, 0.0f}},
                 own);
    const Vector3 origin = mesh.vertices().front().position;
    effect->ModifyMesh(mesh);
    const std::vector<UIVertex>& drawn = mesh.vertices();
    constexpr size_t kQuad = 6;
    for (size_t at = 0; at + kQuad <= drawn.size(); at += kQuad) {
      const UIVertex& first = drawn[at];
      const Vector2 offset{first.position.x - origin.x, first.position.y - origin.y};
      if (at + kQuad == drawn.size() && first.color == own) {
        DrawGraphic(context, offset * scale, nullptr);
        continue;
      }
      Color c{first.color.r / 255.0f, first.color.g / 255.0f, first.color.b / 255.0f, first.color.a / 255.0f};
      c.a *= context.alpha;
      DrawGraphic(context, offset * scale, &c);
    }
    return;
  }
  for (const Shadow* shadow : GetComponents<Shadow>()) {
    if (!shadow->enabled()) continue;
    Color c = shadow->effectColor;
    if (shadow->useGraphicAlpha) c.a *= color.a * currentTint().a;
    c.a *= context.alpha;
    for (const Vector2 offset : shadow->Offsets()) DrawGraphic(context, offset * scale, &c);
  }
  const UIGreyOut* greyOut = UIGreyOut::AnyEnabled() ? GetComponentInParent<UIGreyOut>() : nullptr;
  if (greyOut != nullptr && greyOut->enabled()) {
    Color dimmed = color * currentTint() * greyOut->tint;
    dimmed.a *= context.alpha;
    DrawGraphic(context, Vector2::zero(), &dimmed);
    return;
  }
  DrawGraphic(context, Vector2::zero(), nullptr);
}

bool Graphic::Raycast(Vector2 screenPoint, const CameraView* camera) const {
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, camera);
}

}  // namespace Engine
