/*
 * Drives the habitat camera pieces in a headless engine: a camera size set once, pinch arithmetic
 * held to its limits, and a habitat that scales under two fingers and springs back. The fixture
 * builds a small habitat view with a scene inside a prop container, then feeds in simulated
 * touches. The tests read the outcome from the scene's parent, the pan object's scale and the zoom
 * state.
 */
#include "habitats/display/HabitatCamera.h"

#include <gtest/gtest.h>

#include "habitats/display/DisplayHabitatView.h"
#include "habitats/display/HabitatPropController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/ui/RectTransform.h"

namespace Harrowind::TQV {
namespace {

TEST(HabitatCamera, TheFitSetsTheCamerasSizeOnceAtStart) {
  Engine::HeadlessRuntime runtime;
  auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
  camera->orthographicSize = 3.0f;
  Engine::GameObject* holder = Engine::GameObject::Create("Fit");
  // The holder stays inactive while its fields are filled, so that Start, which runs after it is
  // switched on, sees the camera and the size 7.5.
  holder->SetActive(false);
  auto* fit = holder->AddComponent<HabitatAutoFit>();
  fit->habitatCamera = camera;
  fit->requiredCameraSize = 7.5f;
  holder->SetActive(true);
  runtime.RunFrames(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 7.5f);
  // A size the fit did not choose: if it ran again in the next two frames, 7.5 would come back.
  camera->orthographicSize = 4.0f;
  runtime.RunFrames(2);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 4.0f) << "only at start";
}

TEST(HabitatCamera, APinchIsHeldBetweenTheZoomLimits) {
  PanZoom zoom;
  struct Case {
    float current, before, after, expected;
  };
  // At 0.01 per pixel, fingers going from 100 to 150 apart add 0.5 to 1.0. The reverse would give
  // 0.5 and is raised to 1.0; 200 pixels more on 4.0 would give 6.0 and is cut to 4.5; an
  // unchanged distance leaves 2.0.
  for (const Case c : {Case{1.0f, 100.0f, 150.0f, 1.5f}, Case{1.0f, 150.0f, 100.0f, 1.0f}, Case{4.0f, 0.0f, 200.0f, 4.5f},
                       Case{2.0f, 80.0f, 80.0f, 2.0f}})
    EXPECT_FLOAT_EQ(zoom.PinchScale(c.current, c.before, c.after), c.expected) << c.before << " -> " << c.after;
}

class PanZoomTest : public ::testing::Test {
 protected:
  PanZoomTest() {
    Engine::RectTransform* root = Engine::CreateUiObject("HabitatMap");
    Engine::RectTransform* container = Engine::CreateUiObject("PropContainer", root);
    view = root->gameObject()->AddComponent<DisplayHabitatView>();
    view->propContainer = container->gameObject();
    Engine::RectTransform* scene = Engine::CreateUiObject("Scene", container);
    view->habitatParent = scene->gameObject()->AddComponent<HabitatPropController>();
    Engine::GameObject* holder = Engine::GameObject::Create("PanZoom");
    holder->SetActive(false);
    zoom = holder->AddComponent<PanZoom>();
    zoom->habitatView = view;
    holder->SetActive(true);
    runtime.RunFrames(1);
  }
  Engine::Transform* Scene() const { return view->habitatParent->transform(); }
  Engine::Transform* Pan() const { return zoom->panObject->transform(); }
  // Runs a frame after the touch so that Update sees it. To change two fingers in one frame, a
  // test calls SimulateTouch for the first and Touch for the second.
  void Touch(int32_t finger, Engine::TouchPhase phase, Engine::Vector2 at) {
    Engine::Input::SimulateTouch(finger, phase, at);
    runtime.RunFrames(1);
  }

  Engine::HeadlessRuntime runtime;
  DisplayHabitatView* view = nullptr;
  PanZoom* zoom = nullptr;
};

TEST_F(PanZoomTest, AFingerPressZoomsAPinchScalesTheHabitatAndTheReleaseSpringsBack) {
  ASSERT_TRUE(zoom->panObject);
  EXPECT_EQ(Pan()->parent(), view->propContainer->transform()) << "the pan object stands in the prop container";
  EXPECT_EQ(Scene()->parent(), view->propContainer->transform());

  Touch(0, Engine::TouchPhase::Began, {200.0f, 400.0f});
  EXPECT_EQ(zoom->state, PanZoom::STATE::Zoom);
  Touch(1, Engine::TouchPhase::Began, {300.0f, 400.0f});
  // The fingers part by 100 pixels: the habitat goes under the pan object, which grows by 1.
  Engine::Input::SimulateTouch(0, Engine::TouchPhase::Moved, {150.0f, 400.0f});
  Touch(1, Engine::TouchPhase::Moved, {350.0f, 400.0f});
  EXPECT_EQ(Scene()->parent(), Pan()) << "held while zooming";
  // Twice the tween time of 0.1 s, so the scale has settled at 1.0 + 100 * 0.01 = 2.0.
  runtime.AdvanceTime(0.2);
  EXPECT_NEAR(Pan()->localScale().x, 2.0f, 0.01f);

  Engine::Input::SimulateTouch(1, Engine::TouchPhase::Ended, {350.0f, 400.0f});
  Touch(0, Engine::TouchPhase::Ended, {150.0f, 400.0f});
  EXPECT_EQ(zoom->state, PanZoom::STATE::Reset);
  runtime.AdvanceTime(0.2);
  EXPECT_EQ(zoom->state, PanZoom::STATE::None);
  EXPECT_NEAR(Pan()->localScale().x, 1.0f, 0.001f);
  EXPECT_EQ(Scene()->parent(), view->propContainer->transform()) << "released back into the prop container";
}

// With one finger there is no distance to compare, so a move of 60 pixels leaves the scale at 1.
TEST_F(PanZoomTest, OneFingerMovingNeverScales) {
  Touch(0, Engine::TouchPhase::Began, {200.0f, 400.0f});
  Touch(0, Engine::TouchPhase::Moved, {260.0f, 400.0f});
  runtime.AdvanceTime(0.2);
  EXPECT_FLOAT_EQ(Pan()->localScale().x, 1.0f);
  EXPECT_EQ(Scene()->parent(), view->propContainer->transform());
}

}  // namespace
}  // namespace Harrowind::TQV
