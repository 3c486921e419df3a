/*
 * Presses and releases simulated touches on two shop buttons and checks, through the hub's loading
 * screen, whether the map was asked for.
 */
#include "store/ShopUI.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Collider2D.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "session/hub/GameData.h"
#include "session/hub/LoadingScreen.h"

namespace {

using Harrowind::TQV::ShopUI;
using Harrowind::TQV::ShopUIButton;

// The first touch slides from one button to the other and must do nothing; the second stays on its
// button and must load the map. The order matters, since a load begun earlier would hide a wrong
// one.
TEST(ShopUI, RunsTheCommandOfTheButtonReleasedOnOnly) {
  Engine::HeadlessRuntime runtime;
  Engine::Input::ResetInputAxes();
  GameData* hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
  auto* cameraObject = Engine::GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  cameraObject->AddComponent<ShopUI>();
  // Each button gets a sprite and a box collider, so that a touch at its position can hit it.
  auto button = [](const char* name, float x) {
    auto* go = Engine::GameObject::Create(name);
    go->transform()->SetPosition({x, 0.0f, 0.0f});
    go->AddComponent<Engine::SpriteRenderer>();
    go->AddComponent<Engine::BoxCollider2D>();
    return go->AddComponent<ShopUIButton>();
  };
  ShopUIButton* back = button("Back", -1.5f);
  button("Other", 1.5f);
  runtime.RunFrames(1);
  auto touch = [&](Engine::TouchPhase phase, float x) {
    // Touches are given in world units and converted through the camera, because the input takes
    // screen positions.
    const Engine::Vector3 p = camera->WorldToScreenPoint({x, 0.0f, 0.0f});
    Engine::Input::SimulateTouch(0, phase, {p.x, p.y});
    runtime.RunFrames(1);
  };
  ASSERT_NE(hub->load(), nullptr);
  auto loadingTheMap = [hub] { return hub->load()->LoadingNewScene(); };

  touch(Engine::TouchPhase::Began, -1.5f);
  EXPECT_EQ(back->State(), Harrowind::TQV::SpriteButton::EButtonState::Down);
  touch(Engine::TouchPhase::Ended, 1.5f);
  EXPECT_FALSE(loadingTheMap()) << "released on another button";
  EXPECT_EQ(back->State(), Harrowind::TQV::SpriteButton::EButtonState::Up);

  touch(Engine::TouchPhase::Began, -1.5f);
  // Released 0.1 units from the press, still on the same button, so a small slide counts as a
  // click.
  touch(Engine::TouchPhase::Ended, -1.4f);
  EXPECT_TRUE(loadingTheMap()) << "back to the map asks the hub for the map";
  EXPECT_EQ(back->State(), Harrowind::TQV::SpriteButton::EButtonState::Up);
}

}  // namespace
