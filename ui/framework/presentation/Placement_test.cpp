/*
 * Runs the placement and view-detection components in a headless runtime with camera and canvas
 * objects, and checks what they do over frames. Both tests go step by step on the same objects, so
 * later checks rely on earlier positions and notices. Some effects need a frame to run while
 * others follow at once from SetActive, and the tests check both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/view/CameraManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/presentation/ImageDetuctInScreen.h"
#include "ui/framework/presentation/OverlayUIPosition.h"

namespace {

using Harrowind::TQV::ImageDetuctInScreen;
using Harrowind::TQV::OverlayUIPosition;
using Harrowind::TQV::UpdateUIPosition;

TEST(OverlayUIPosition, PlacesTheElementOverItsTargetPlusTheOffset) {
  Engine::HeadlessRuntime runtime;
  auto* cameraObject = Engine::GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
  cameraObject->AddComponent<Engine::Camera>();
  // The placement asks the camera registry for the current camera.
  cameraObject->AddComponent<Harrowind::module::camera::CameraManager>();
  auto* canvasRect = Engine::CreateUiObject("Canvas");
  canvasRect->gameObject()->AddComponent<Engine::Canvas>();
  Engine::Canvas::ForceUpdateCanvases();
  auto* target = Engine::GameObject::Create("Target");
  target->transform()->SetPosition({0.0f, 5.0f, 0.0f});

  Engine::RectTransform* plain = Engine::CreateUiObject("Plain", canvasRect);
  // The target can be set after AddComponent because placement waits for Start, which runs with
  // the first frame below.
  plain->gameObject()->AddComponent<OverlayUIPosition>()->m_Target = target;
  Engine::RectTransform* shifted = Engine::CreateUiObject("Shifted", canvasRect);
  auto* overlay = shifted->gameObject()->AddComponent<OverlayUIPosition>();
  overlay->m_Target = target;
  overlay->m_OffSet = {30.0f, -20.0f};
  Engine::RectTransform* alone = Engine::CreateUiObject("NoTarget", canvasRect);
  // An off-centre position shows that a missing target leaves the element where it was.
  alone->SetAnchoredPosition({7.0f, 8.0f});
  alone->gameObject()->AddComponent<OverlayUIPosition>();
  runtime.RunFrames(1);

  EXPECT_GT(plain->anchoredPosition().y, 0.0f) << "above the centre, where the target stands";
  EXPECT_EQ(shifted->anchoredPosition(), plain->anchoredPosition() + Engine::Vector2(30.0f, -20.0f));
  EXPECT_EQ(alone->anchoredPosition(), Engine::Vector2(7.0f, 8.0f));

  // The updating form re-places itself each time it is shown, not in between.
  Engine::RectTransform* follower = Engine::CreateUiObject("Follower", canvasRect);
  // Inactive while it is set up: placement happens in OnEnable, which would otherwise run before
  // m_Target is assigned.
  follower->gameObject()->SetActive(false);
  follower->gameObject()->AddComponent<UpdateUIPosition>()->m_Target = target;
  follower->gameObject()->SetActive(true);
  EXPECT_EQ(follower->anchoredPosition(), plain->anchoredPosition());
  // Moving the target changes nothing until the next activation, as m_isDebug is off and Update
  // does no placing.
  target->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  runtime.RunFrames(1);
  EXPECT_EQ(follower->anchoredPosition(), plain->anchoredPosition());
  follower->gameObject()->SetActive(false);
  follower->gameObject()->SetActive(true);
  // No frame is run in between: showing the element places it at once, and the target now stands
  // at the view's centre.
  EXPECT_EQ(follower->anchoredPosition(), Engine::Vector2(0.0f, 0.0f));
}

TEST(ImageDetuctInScreen, ReportsEnteringAndLeavingTheView) {
  Engine::HeadlessRuntime runtime;
  auto* cameraObject = Engine::GameObject::Create("Main Camera");
  cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
  cameraObject->AddComponent<Engine::Camera>()->orthographicSize = 5.0f;
  auto* row = Engine::GameObject::Create("Row");
  row->transform()->SetPosition({0.0f, 20.0f, 0.0f});
  row->AddComponent<Engine::SpriteRenderer>()->sprite = std::make_shared<Engine::Sprite>();
  auto* detect = row->AddComponent<ImageDetuctInScreen>();
  std::vector<bool> told;
  detect->callback = [&](bool seen) { told.push_back(seen); };
  detect->enable = true;
  runtime.RunFrames(2);
  EXPECT_TRUE(told.empty()) << "never seen, so never left";
  EXPECT_TRUE(detect->enable);

  row->transform()->SetPosition({0.0f, 5.4f, 0.0f});  // its lower half reaches into the view
  // Two frames but one notice, because an unchanged state is not reported again.
  runtime.RunFrames(2);
  EXPECT_EQ(told, (std::vector<bool>{true}));
  // At x 9 the sprite must clear the right edge, which lies 5 times the camera's aspect from the
  // centre.
  row->transform()->SetPosition({9.0f, 0.0f, 0.0f});
  runtime.RunFrames(1);
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  EXPECT_FALSE(detect->enable);

  // Without a listener only the flag follows.
  detect->callback = nullptr;
  detect->enable = true;
  row->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  // The sprite has to be seen for one frame first; otherwise OnDisable finds nothing to leave and
  // enable stays true.
  runtime.RunFrames(1);
  row->SetActive(false);
  EXPECT_FALSE(detect->enable);
}

}  // namespace
