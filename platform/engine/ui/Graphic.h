#pragma once
// The base of everything a canvas draws (images, texts): a colour, whether it catches the pointer,
// and a tint that controls such as buttons fade to show their state. The canvas draws graphics in
// hierarchy order (later siblings over earlier ones), and the topmost one under the pointer whose
// raycastTarget is set receives the pointer's events.
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/render/GraphicsDevice.h"
#include "platform/engine/ui/SpriteDrawer.h"

namespace Engine {

class Canvas;
class CameraView;
class RectTransform;

// What drawing one graphic needs: the device, the canvas's camera (null for an overlay) and the
// alpha of the canvas groups above it.
struct UiDrawContext {
  GraphicsDevice& device;
  const CameraView* camera = nullptr;
  float alpha = 1.0f;
};

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The nearest enabled canvas at or above this object.
  Canvas* canvas() const;

  // A tint that multiplies the colour, reached over `duration` seconds (of real time when
  // ignoreTimeScale) from the current tint.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  Color currentTint() const;

  // Draws the graphic, with its shadows and outlines first.
  void Render(const UiDrawContext& context) const;
  // Whether a screen point falls on this graphic.
  virtual bool Raycast(Vector2 screenPoint, const CameraView* camera) const;
  virtual void SetNativeSize() {}
  // A control shows that it is held down (an image swaps to its sprite's pressed picture).
  virtual void SetPressedLook(bool) {}

  // The graphic's rectangle on the screen.
  ScreenQuad ComputeQuad(const CameraView* camera) const;
  // Screen pixels per local unit of this graphic.
  float ScreenScale(const CameraView* camera) const;

 protected:
  // Draws once, moved by `offset` screen pixels; `shadow` replaces the colours when set.
  virtual void DrawGraphic(const UiDrawContext& context, Vector2 offset, const Color* shadow) const = 0;

 private:
  Color fadeFrom_ = Color::white();
  Color fadeTo_ = Color::white();
  double fadeStart_ = 0.0;
  float fadeDuration_ = 0.0f;
  bool fadeUnscaled_ = true;
};

}  // namespace Engine
