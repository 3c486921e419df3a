/*
 * Checks the camera's framing, its return after shakes and its refusal to frame a bad well, using
 * a headless engine. The fixture builds a rig and an empty well, and each test adds the children
 * it needs.
 */
#include "matchthree/play/camera/MatchThreeCamera.h"

#include <gtest/gtest.h>

#include "foundation/view/CameraMatchWidth.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/SpriteCatalog.h"

namespace Harrowind::TQV::MatchThree {
namespace {

struct ScreenCase {
  int32_t width;
  int32_t height;
  float visibleWidth;
};

class BoardCameraTest : public ::testing::Test {
 protected:
  // The Camera goes on before MatchThreeCamera, whose Awake looks for it on the same object.
  BoardCameraTest() {
    Engine::GameObject* rig = Engine::GameObject::Create("BoardCamera");
    rig->AddComponent<Engine::Camera>();
    rig->AddComponent<module::camera::CameraMatchWidth>();
    camera = rig->AddComponent<MatchThreeCamera>();
    well = Engine::GameObject::Create("PuzzleWell");
  }
  // The resolution is global, so it is restored for whatever test runs next.
  ~BoardCameraTest() override { Engine::Screen::SetResolution(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight); }

  Engine::GameObject* AddCell(float x, float y, bool active) {
    Engine::GameObject* cell = Engine::GameObject::Create("Cell", well->transform());
    cell->transform()->SetPosition({x, y, 0.0f});
    cell->AddComponent<Engine::SpriteRenderer>()->SetSprite("Well_Fill");
    cell->SetActive(active);
    return cell;
  }

  Engine::HeadlessRuntime runtime;
  MatchThreeCamera* camera = nullptr;
  Engine::GameObject* well = nullptr;
};

TEST_F(BoardCameraTest, TheVisibleBoardWidthFollowsTheScreensShape) {
  AddCell(0.0f, 0.0f, true);
  // The first two screens share a width of 9.2 but need different sizes: about 8.18 at 1080 by
  // 1920 and 9.97 at 1080 by 2340.
  for (const ScreenCase c : {ScreenCase{1080, 1920, 9.2f}, ScreenCase{1080, 2340, 9.2f}, ScreenCase{1536, 2048, 13.0f}}) {
    Engine::Screen::SetResolution(c.width, c.height);
    ASSERT_TRUE(camera->FitBoardToScreen(well->transform(), false));
    EXPECT_NEAR(camera->VisibleWidth(), c.visibleWidth, 1e-3f) << c.width << "x" << c.height;
  }
}

TEST_F(BoardCameraTest, TheFramingCentresOnTheWellAndReturnsThereAfterAShake) {
  AddCell(0.0f, 0.0f, true);
  AddCell(8.0f, 6.0f, false);  // an inactive sprite widens the framing
  ASSERT_TRUE(camera->FitBoardToScreen(well->transform(), false));
  const Engine::Vector3 framed = camera->CameraPosition();
  // No game exists here, so the offset is zero and the expected centre is the plain midpoint of
  // the two cells.
  EXPECT_NEAR(framed.x, 4.0f, 1e-3f);
  EXPECT_NEAR(framed.y, 3.0f, 1e-3f);
  EXPECT_NEAR(camera->orthoCam->transform()->localPosition().x, 4.0f, 1e-3f);
  // The second punch ends at 0.3 seconds and its slide at 0.6, well inside the 1.1 seconds
  // advanced below.
  camera->Shake(0.2f, 30, 1.0f, 0.0f, -0.1f);
  camera->Shake(0.2f, 30, 1.0f, 0.1f, -0.1f);
  runtime.AdvanceTime(0.1f);
  runtime.AdvanceTime(1.0f);
  EXPECT_NEAR(camera->orthoCam->transform()->localPosition().x, framed.x, 1e-3f);
  EXPECT_NEAR(camera->orthoCam->transform()->localPosition().y, framed.y, 1e-3f);
}

TEST_F(BoardCameraTest, AWellWhoseFirstChildHasNoRendererIsNotFramed) {
  Engine::GameObject::Create("Label", well->transform());
  // This cell could be framed, but it comes second and cannot make up for the first child.
  AddCell(3.0f, 3.0f, true);
  EXPECT_FALSE(camera->FitBoardToScreen(well->transform(), false));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
