#pragma once
// The root of a piece of UI. A root canvas in a screen-space mode sizes its RectTransform to the
// screen (divided by its scale factor, which a CanvasScaler on it sets); in camera mode it is
// placed in the camera's world so that it covers the view. A nested canvas draws with its parent
// unless it overrides sorting. Canvases draw after the world: camera canvases after their
// camera's world drawers, by sorting order; screen-space overlay canvases last, by sorting order.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Engine {

class CameraView;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Engine::Cloneable<Canvas, Component> {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int32_t sortingOrder = 0;
  bool overrideSorting = false;
  // The camera of a camera-mode or world canvas: a component that is a CameraView. Without one a
  // camera-mode canvas behaves as an overlay.
  Ref<Component> worldCamera;
  float planeDistance = 100.0f;
  float referencePixelsPerUnit = 100.0f;


  // Set by a CanvasScaler when there is one.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float value);

  RectTransform* rectTransform() const;
  Canvas* rootCanvas() const;
  bool isRootCanvas() const;
  // Whether this canvas draws as its own batch (a root, or a nested canvas overriding sorting).
  bool isSortingRoot() const { return isRootCanvas() || overrideSorting; }
  // The sorting order it draws with: its own when it is a sorting root, else its root's.
  int32_t renderOrder() const;
  // The camera it draws through; null for overlay drawing (screen pixels are world units).
  const CameraView* renderCamera() const;

  // Enabled canvases on active objects, in the order they were enabled.
  static const std::vector<Canvas*>& allCanvases();
  // Sizes root canvases to the screen and runs the layout of every canvas.
  static void ForceUpdateCanvases();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateRootRect();

  float scaleFactor_ = 1.0f;
};

}  // namespace Engine
