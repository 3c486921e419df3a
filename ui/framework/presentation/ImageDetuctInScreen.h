#pragma once
// Tells its listener when its object's sprite comes into some camera's view and when it has left
// every camera's view. The engine has no became-visible notice, so the view test runs after each
// frame's updates, against the cameras' world rectangles and culling masks.
#include <functional>
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"

namespace Harrowind::TQV {

class ImageDetuctInScreen : public Engine::Cloneable<ImageDetuctInScreen, Engine::MonoBehaviour> {
 public:
  std::function<void(bool)> callback;
  // Cleared when the object leaves the screen.
  bool enable = false;

  // Whether the renderer beside it stands in any enabled camera's view now.
  bool SeenByAnyCamera() const;


 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void OnBecameVisible();
  void OnBecameInvisible();
  bool visible_ = false;
};

}  // namespace Harrowind::TQV
