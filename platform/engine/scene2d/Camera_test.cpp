/*
 * Checks the camera's space conversions, its viewport, the lookup of live cameras and the overlay
 * stack, each against numbers worked by hand. Every test creates its HeadlessRuntime before any
 * object, then builds cameras through MakeCamera and reads the results back. The screen size is
 * shared static state, so the portrait figures hold only while no test has left another resolution
 * in place.
 */
#include "platform/engine/scene2d/Camera.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/Screen.h"

namespace Engine {
namespace {

// The tag defaults to a neutral one, so a camera counts as the main one only where a test passes
// "MainCamera".
Camera* MakeCamera(const char* name, Vector3 position, float size, const char* tag = "Untagged") {
  auto* go = GameObject::Create(name);
  go->tag = tag;
  go->transform()->SetPosition(position);
  auto* camera = go->AddComponent<Camera>();
  camera->orthographicSize = size;
  return camera;
}

// The tolerance of 1e-3 absorbs float rounding in pixel values that run into the thousands.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(Camera, ConversionsOnThePortraitScreen) {
  HeadlessRuntime runtime;
  Camera* camera = MakeCamera("Main", {2.0f, 1.0f, -10.0f}, 8.0f, "MainCamera");
  // 16 world units over 1920 pixels: 120 pixels a unit; the centre of the screen is the camera.
  EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
  EXPECT_FLOAT_EQ(camera->ScreenPixelsPerWorldUnit(), 120.0f);
  // The returned z is the distance in front of the camera, here 0 - (-10) = 10, not the world z.
  ExpectNear(camera->WorldToScreenPoint({2.0f, 1.0f, 0.0f}), {540.0f, 960.0f, 10.0f});
  // One unit right and one down move the point by 120 pixels each: 540 + 120 = 660 and 960 - 120 =
  // 840, so screen y grows upwards.
  ExpectNear(camera->WorldToScreenPoint({3.0f, 0.0f, 0.0f}), {660.0f, 840.0f, 10.0f});
  // Pixel (0, 0) is the lower left corner. The half height is 8 and the half width 8 * 1080 / 1920
  // = 4.5, both taken from the camera's position.
  ExpectNear(camera->ScreenToWorldPoint({0.0f, 0.0f, 10.0f}), {2.0f - 4.5f, 1.0f - 8.0f, 0.0f});
  ExpectNear(camera->WorldToViewportPoint({2.0f, 9.0f, 0.0f}), {0.5f, 1.0f, 10.0f});
  ExpectNear(camera->ScreenToViewportPoint({270.0f, 480.0f, 0.0f}), {0.25f, 0.25f, 0.0f});

  // Round trips through every pair of spaces.
  for (const Vector3 world : {Vector3(-3.5f, 7.25f, 0.0f), Vector3(0.0f, 0.0f, 4.0f), Vector3(12.0f, -30.0f, 1.0f)}) {
    // The view spans x from -2.5 to 6.5 and y from -7 to 9, so the first and last points lie
    // outside it: conversions must not clamp.
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
    ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world);
  }
  const Vector3 screen(123.0f, 1700.0f, 5.0f);
  ExpectNear(camera->ViewportToScreenPoint(camera->ScreenToViewportPoint(screen)), screen);
}

TEST(Camera, ViewportRectAndScreenSize) {
  HeadlessRuntime runtime;
  Screen::SetResolution(1536, 2048);
  Camera* camera = MakeCamera("Half", {}, 5.0f);
  // The right half of a 1536 pixel screen starts at 768 and is 768 wide, which puts its centre at
  // 768 + 384 = 1152.
  camera->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
  EXPECT_EQ(camera->pixelWidth(), 768);
  EXPECT_FLOAT_EQ(camera->aspect(), 768.0f / 2048.0f);
  // The camera's centre is the centre of its half of the screen.
  ExpectNear(camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f}), {1152.0f, 1024.0f, 0.0f});
  Screen::SetResolution(0, 100);  // refused
  EXPECT_EQ(Screen::width(), 1536);
}

TEST(Camera, MainAndAllCamerasFollowEnabling) {
  HeadlessRuntime runtime;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* ui = MakeCamera("UI", {}, 5.0f);
  Camera* main = MakeCamera("Main", {}, 5.0f, "MainCamera");
  EXPECT_EQ(Camera::main(), main);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui, main}));
  // Disabling the component and, below, deactivating its object must both take a camera out of the
  // lookups.
  main->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCamerasCount(), 1);
  main->SetEnabled(true);
  ui->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{main}));
}

TEST(Camera, OverlayStack) {
  HeadlessRuntime runtime;
  Camera* base = MakeCamera("Base", {}, 5.0f);
  Camera* a = MakeCamera("A", {}, 5.0f);
  Camera* b = MakeCamera("B", {}, 5.0f);
  Camera* c = MakeCamera("C", {}, 5.0f);
  for (Camera* overlay : {a, b, c}) overlay->renderType = CameraRenderType::Overlay;

  base->AddToStack(a);
  base->AddToStack(c);
  // The stack is a, c before this call and a, b, c after it.
  base->InsertInStack(1, b);
  base->InsertInStack(-5, nullptr);  // clamped to the front; a missing entry stays in place
  // An assertion that stops the test, because the next line indexes the stack.
  ASSERT_EQ(base->cameraStack().size(), 4u);
  EXPECT_EQ(base->cameraStack()[0].get(), nullptr);
  EXPECT_EQ(base->StackIndexOf(b), 2);
  EXPECT_TRUE(base->StackContains(c));
  // The pass sees only live overlays, in order.
  ASSERT_EQ(base->OverlayCount(), 3);
  EXPECT_EQ(base->OverlayAt(0), a);
  EXPECT_EQ(base->OverlayAt(2), c);
  EXPECT_EQ(base->OverlayAt(3), nullptr);

  EXPECT_TRUE(base->RemoveFromStack(a));
  EXPECT_FALSE(base->RemoveFromStack(a));
  // With a gone, index 0 is the empty entry. Removing it leaves b, c.
  base->RemoveStackAt(0);
  EXPECT_EQ(base->StackIndexOf(b), 0);

  // A destroyed overlay reads absent but keeps its place until removed.
  Object::Destroy(b->gameObject());
  // The frame gives the destruction time to take effect before the stack is read.
  runtime.RunFrames(1);
  ASSERT_EQ(base->cameraStack().size(), 2u);
  EXPECT_EQ(base->cameraStack()[0].get(), nullptr);
  EXPECT_EQ(base->OverlayCount(), 1);
  // Overlay cameras carry no stack of their own for the pass.
  c->AddToStack(base);
  EXPECT_EQ(c->OverlayCount(), 0);
}

}  // namespace
}  // namespace Engine
