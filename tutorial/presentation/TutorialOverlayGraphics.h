#pragma once
// The two pictures of the tutorial overlay that are not plain images: the veil, which darkens its
// rectangle except the hole of the mask frame, and the tutorial layer, which draws what the
// highlighter's camera copies see (the clones and the finger) above the veil.
#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Graphic.h"

namespace Harrowind::TQV {

class TutorialHighligher;

class TutorialVeil : public Engine::Graphic {
 public:
  // The darkness, times the graphic's colour.
  Engine::Color veilColor{0.02f, 0.03f, 0.09f, 0.72f};
  // The hole: this graphic's rectangle on the screen is left clear while it has a size.
  Engine::Ref<Engine::Graphic> hole;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TutorialVeil>(*this); }

 protected:
  void DrawGraphic(const Engine::UiDrawContext& context, Engine::Vector2 offset, const Engine::Color* shadow) const override;
};

class TutorialLayerImage : public Engine::Graphic {
 public:
  // The executor's highlighter, found through the tutorial manager when not set.
  mutable Engine::Ref<TutorialHighligher> highlighter;

  TutorialLayerImage() { raycastTarget = false; }
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TutorialLayerImage>(*this); }
  bool Raycast(Engine::Vector2, const Engine::CameraView*) const override { return false; }

 protected:
  void DrawGraphic(const Engine::UiDrawContext& context, Engine::Vector2 offset, const Engine::Color* shadow) const override;
};

}  // namespace Harrowind::TQV
