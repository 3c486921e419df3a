#pragma once
// The two pictures of the tutorial overlay that are not plain images: the veil, which darkens its
// rectangle except the hole of the mask frame, and the tutorial layer, which draws what the
// highlighter's camera copies see (the clones and the finger) above the veil.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Graphic.h"

namespace Harrowind::TQV {

class TutorialHighligher;

class TutorialVeil : public Engine::Cloneable<TutorialVeil, Engine::Graphic> {
 public:
  // The darkness, times the graphic's colour.
  Engine::Color veilColor{0.02f, 0.03f, 0.09f, 0.72f};
  // The hole: this graphic's rectangle on the screen is left clear while it has a size.
  Engine::Ref<Engine::Graphic> hole;


 protected:
  void DrawGraphic(const Engine::UiDrawContext& context, Engine::Vector2 offset, const Engine::Color* shadow) const override;
};

class TutorialLayerImage : public Engine::Cloneable<TutorialLayerImage, Engine::Graphic> {
 public:
  // The executor's highlighter, found through the tutorial manager when not set.
  mutable Engine::Ref<TutorialHighligher> highlighter;

  TutorialLayerImage() { raycastTarget = false; }
  bool Raycast(Engine::Vector2, const Engine::CameraView*) const override { return false; }

 protected:
  void DrawGraphic(const Engine::UiDrawContext& context, Engine::Vector2 offset, const Engine::Color* shadow) const override;
};

}  // namespace Harrowind::TQV
