#pragma once
// An orthographic 2D camera: what part of the world it shows (its position, orthographicSize and
// aspect), where on the screen (its normalised viewport rect), which layers (cullingMask) and in
// which order among cameras (depth). A base camera may carry an ordered stack of overlay cameras
// drawn after it; each camera has a clear-depth flag. Conversions between world, viewport and
// screen points follow from these; screen points are logical pixels, origin lower-left.
#include <cstdint>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/render/Drawable.h"

namespace Engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class CameraRenderType { Base = 0, Overlay = 1 };

class Camera : public Component, public CameraView {
 public:
  Camera() = default;
  Camera(const Camera& other);
  ~Camera() override;
  std::unique_ptr<Component> Clone() const override;

  bool orthographic = true;
  float orthographicSize = 5.0f;
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.1921569f, 0.3019608f, 0.4745098f, 0.0f};
  int32_t cullingMask = -1;
  // Normalised viewport rectangle on the screen.
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  CameraRenderType renderType = CameraRenderType::Base;
  // Whether this camera clears depth before drawing when stacked.
  bool clearDepth = true;

  // Width over height of the viewport in screen pixels, unless set with SetAspect.
  float aspect() const;
  void SetAspect(float value) { aspectOverride_ = value; }
  void ResetAspect() { aspectOverride_ = 0.0f; }
  Rect pixelRect() const;
  int32_t pixelWidth() const;
  int32_t pixelHeight() const;

  // z of a screen or viewport point is its distance in front of the camera; world points get
  // z = camera z + that distance.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static std::vector<Camera*> allCameras();
  static int32_t allCamerasCount();

  // The overlay stack of a base camera, in drawing order. Entries whose camera was destroyed read
  // absent and stay until removed.
  const std::vector<Ref<Camera>>& cameraStack() const { return stack_; }
  void AddToStack(Camera* overlay);
  // index is clamped to the stack.
  void InsertInStack(int32_t index, Camera* overlay);
  // Removes the first entry of `overlay`; false when it was not there.
  bool RemoveFromStack(Camera* overlay);
  void RemoveStackAt(int32_t index);
  bool StackContains(const Camera* overlay) const;
  int32_t StackIndexOf(const Camera* overlay) const;
  void ClearStack() { stack_.clear(); }

  // CameraView
  float ViewDepth() const override { return depth; }
  bool IsOverlay() const override { return renderType == CameraRenderType::Overlay; }
  int32_t ViewCullingMask() const override { return cullingMask; }
  Vector2 ProjectToScreen(Vector3 world) const override;
  float ScreenPixelsPerWorldUnit() const override;
  int32_t OverlayCount() const override;
  const CameraView* OverlayAt(int32_t index) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // World size of the whole view.
  Vector2 ViewSize() const;
  std::vector<const Camera*> LiveOverlays() const;

  std::vector<Ref<Camera>> stack_;
  float aspectOverride_ = 0.0f;
  bool registered_ = false;
};

}  // namespace Engine
