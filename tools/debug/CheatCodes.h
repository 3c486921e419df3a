#pragma once
// The developer canvas switch: shows or hides the canvas the scene hands it.
#include "foundation/core/SingletonMono.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Canvas.h"

namespace Harrowind::Debugger {

class CheatCodes : public Utilities::SingletonMono<CheatCodes> {
 public:
  Engine::Ref<Engine::Canvas> devCanvas;

  // False without a canvas.
  bool IsToggleDevCanvas() const { return devCanvas && devCanvas->gameObject()->activeSelf(); }
  void SetIsToggleDevCanvas(bool shown) {
    if (devCanvas) devCanvas->gameObject()->SetActive(shown);
  }
};

}  // namespace Harrowind::Debugger
