/*
 * Converts points between world, viewport and screen space for an orthographic view, and tracks
 * enabled cameras and overlay stacks. Conversions pass through viewport space: ViewSize and the
 * position link it to the world, pixelRect links it to the screen. OnEnable and OnDisable maintain
 * both the enabled list behind main() and the draw registry. The drawing pass sees the stack
 * through OverlayCount and OverlayAt, which filter it anew on each call.
 */
#include "platform/engine/scene2d/Camera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/DrawRegistry.h"
#include "platform/engine/scene2d/Screen.h"

namespace Engine {

namespace {
// Enabled cameras in enabling order, as pointers that own nothing. A runtime reset empties the
// list.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  static const bool hooked = [] {
    Runtime::AddResetHandler([] { cameras.clear(); });
    return true;
  }();
  (void)hooked;
  return cameras;
}
}  // namespace

// registered_ is left out and so starts false: the copy is not in the draw registry yet, and a
// copied true would make its OnEnable skip AddCamera. The copied stack refers to the same overlay
// cameras.
Camera::Camera(const Camera& other)
    : Component(other),
      CameraView(other),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      depth(other.depth),
      clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor),
      cullingMask(other.cullingMask),
      rect(other.rect),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      renderType(other.renderType),
      clearDepth(other.clearDepth),
      stack_(other.stack_),
      aspectOverride_(other.aspectOverride_) {}

Camera::~Camera() {
  // Takes a camera destroyed while registered out of both lists, which would otherwise keep its
  // address.
  if (registered_) OnDisable();
}

std::unique_ptr<Component> Camera::Clone() const { return std::make_unique<Camera>(*this); }

void Camera::OnEnable() {
  auto& cameras = Enabled();
  // The two checks are separate because a reset empties this list but leaves registered_ as it is.
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
  if (!registered_) {
    DrawRegistry::AddCamera(this);
    registered_ = true;
  }
}

void Camera::OnDisable() {
  auto& cameras = Enabled();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
  if (registered_) {
    DrawRegistry::RemoveCamera(this);
    registered_ = false;
  }
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // The edges are clamped, not the size: x = -0.5 with width 1 on a 1000 pixel wide screen gives
  // x0 = 0 and x1 = 0.5, a strip 500 wide.
  const float x0 = Mathf::Clamp01(rect.xMin());
  const float y0 = Mathf::Clamp01(rect.yMin());
  const float x1 = Mathf::Clamp01(rect.xMax());
  const float y1 = Mathf::Clamp01(rect.yMax());
  return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

int32_t Camera::pixelWidth() const { return static_cast<int32_t>(pixelRect().width); }
int32_t Camera::pixelHeight() const { return static_cast<int32_t>(pixelRect().height); }

float Camera::aspect() const {
  // Zero or less means no override, which is how ResetAspect works.
  if (aspectOverride_ > 0.0f) return aspectOverride_;
  const Rect pixels = pixelRect();
  return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Vector2 Camera::ViewSize() const {
  // orthographicSize is half the view's height: size 5 at aspect 0.5 shows 5 by 10 world units.
  const float height = orthographicSize * 2.0f;
  return {height * aspect(), height};
}

// Uses the camera's position but not its rotation. With the eye at x = 3 and a view 5 wide, world
// x = 4 gives 1 / 5 + 0.5 = 0.7. A view of no size maps to the centre, 0.5.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 eye = transform() != nullptr ? transform()->position() : Vector3::zero();
  const Vector2 size = ViewSize();
  const float vx = size.x != 0.0f ? (world.x - eye.x) / size.x + 0.5f : 0.5f;
  const float vy = size.y != 0.0f ? (world.y - eye.y) / size.y + 0.5f : 0.5f;
  return {vx, vy, world.z - eye.z};
}

// The inverse of WorldToViewportPoint: 0.7 goes back to 3 + 0.2 * 5 = 4.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector3 eye = transform() != nullptr ? transform()->position() : Vector3::zero();
  const Vector2 size = ViewSize();
  return {eye.x + (viewport.x - 0.5f) * size.x, eye.y + (viewport.y - 0.5f) * size.y, eye.z + viewport.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect pixels = pixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect pixels = pixelRect();
  // A viewport without width has no inverse, so 0 stands in for the division.
  const float vx = pixels.width != 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f;
  const float vy = pixels.height != 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f;
  return {vx, vy, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector2 Camera::ProjectToScreen(Vector3 world) const { return WorldToScreenPoint(world); }

float Camera::ScreenPixelsPerWorldUnit() const {
  // Measured along the height: 1920 pixels at size 5 give 192. The horizontal scale matches only
  // while aspect() follows the pixel rectangle.
  return orthographicSize > 0.0f ? pixelRect().height / (orthographicSize * 2.0f) : 0.0f;
}

Camera* Camera::main() {
  for (Camera* camera : Enabled()) {
    if (camera->gameObject() != nullptr && camera->gameObject()->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

// Returns a copy, so the caller can enable or disable cameras while walking it.
std::vector<Camera*> Camera::allCameras() { return Enabled(); }

int32_t Camera::allCamerasCount() { return static_cast<int32_t>(Enabled().size()); }

void Camera::AddToStack(Camera* overlay) { stack_.emplace_back(overlay); }

void Camera::InsertInStack(int32_t index, Camera* overlay) {
  // With three entries, index 9 becomes 3 and appends, and -1 becomes 0 and goes to the front.
  const auto at = std::clamp<int32_t>(index, 0, static_cast<int32_t>(stack_.size()));
  stack_.insert(stack_.begin() + at, Ref<Camera>(overlay));
}

bool Camera::RemoveFromStack(Camera* overlay) {
  const int32_t index = StackIndexOf(overlay);
  if (index < 0) return false;
  stack_.erase(stack_.begin() + index);
  return true;
}

void Camera::RemoveStackAt(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(stack_.size())) return;
  stack_.erase(stack_.begin() + index);
}

bool Camera::StackContains(const Camera* overlay) const { return StackIndexOf(overlay) >= 0; }

int32_t Camera::StackIndexOf(const Camera* overlay) const {
  // Entries of destroyed cameras read as null, so without this check a search for null would match
  // one of them.
  if (overlay == nullptr) return -1;
  for (size_t i = 0; i < stack_.size(); ++i) {
    if (stack_[i].get() == overlay) return static_cast<int32_t>(i);
  }
  return -1;
}

std::vector<const Camera*> Camera::LiveOverlays() const {
  std::vector<const Camera*> live;
  // An overlay camera's own stack is ignored, so stacks do not nest.
  if (IsOverlay()) return live;
  for (const auto& entry : stack_) {
    const Camera* camera = entry.get();
    // Entries that are disabled or not of overlay type are passed over but keep their place in
    // stack_.
    if (camera != nullptr && camera->isActiveAndEnabled() && camera->IsOverlay()) live.push_back(camera);
  }
  return live;
}

int32_t Camera::OverlayCount() const { return static_cast<int32_t>(LiveOverlays().size()); }

// The index counts live overlays, not stack_ entries: with a disabled camera first and a live one
// second, OverlayAt(0) is the second, whose StackIndexOf is 1.
const CameraView* Camera::OverlayAt(int32_t index) const {
  const auto live = LiveOverlays();
  if (index < 0 || index >= static_cast<int32_t>(live.size())) return nullptr;
  return live[static_cast<size_t>(index)];
}

}  // namespace Engine
