/*
 * Checks the frame layout with sprites one world unit square, so the expected edges can be added
 * up by hand. The fixture prepares a frame with all nine sprites set, a test adjusts its fields,
 * and running one frame lets Start do the layout; results are then read as measured world bounds.
 * The logo placement is checked through its static function alone and needs no runtime.
 */
#include "ui/legacy/NineBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "foundation/core/TestLogCapture.h"

namespace {

using EBox = NineBox::EBox;

// 100 pixels at 100 pixels per unit make a side of 1.
std::shared_ptr<const Engine::Sprite> Unit(const char* name) {
  auto sprite = std::make_shared<Engine::Sprite>();
  sprite->name = name;
  sprite->rect = {0, 0, 100, 100};
  sprite->pixelsPerUnit = 100;
  return sprite;
}

class NineBoxTest : public ::testing::Test {
 protected:
  // The fields are filled in before a frame is run, because Start reads them once. One sprite
  // object is shared by all nine pieces.
  NineBox* Frame(Engine::Vector3 at) {
    Engine::GameObject* go = Engine::GameObject::Create("Frame");
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<NineBox>();
    box->TopLeft = box->Top = box->TopRight = box->BottomLeft = box->Bottom = box->BottomRight = box->Left =
        box->Right = box->Center = Unit("unit");
    return box;
  }
  NineBox::Bounds Of(NineBox* box, EBox kind) { return NineBox::Measure(box->pieces[static_cast<size_t>(kind)]); }

  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
};

TEST_F(NineBoxTest, UnitPiecesMakeAThreeByThreeFrameAtItsPosition) {
  NineBox* box = Frame({2, 5, 0});
  runtime.RunFrames(1);
  // Three unit pieces in a row from x = 2 end at 5, and three from y = 5 end at 8; the centre
  // begins one unit in, at x = 3.
  EXPECT_FLOAT_EQ(Of(box, EBox::BottomLeft).min.x, 2);
  EXPECT_FLOAT_EQ(Of(box, EBox::BottomLeft).min.y, 5);
  EXPECT_FLOAT_EQ(Of(box, EBox::TopRight).max.x, 5);
  EXPECT_FLOAT_EQ(Of(box, EBox::TopRight).max.y, 8);
  EXPECT_FLOAT_EQ(Of(box, EBox::Center).min.x, 3);
  EXPECT_FLOAT_EQ(Of(box, EBox::Center).width(), 1);
  EXPECT_EQ(box->pieces[static_cast<size_t>(EBox::Top)]->gameObject()->name, "Top");
}

TEST_F(NineBoxTest, StretchedToTheScreenTheEdgesFillItLessThePadding) {
  // A camera showing 10 world units across.
  Engine::Screen::SetResolution(1000, 2000);
  auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
  // The size is half the view's height: 20 units high at an aspect of 1000 / 2000 gives 10 across.
  camera->orthographicSize = 10;
  NineBox* box = Frame({0, 1, 0});
  box->ExtendToScreenWidth = true;
  box->MainCam = camera;
  box->Padding = 0.5f;
  runtime.RunFrames(1);
  const float left = camera->ScreenToWorldPoint({0, 0, 1}).x;
  ASSERT_NEAR(camera->ScreenToWorldPoint({1000, 2000, 1}).x - left, 10, 1e-4);
  // 10 across, less 0.5 of padding on both sides and two corners of 1, leaves 7.
  EXPECT_NEAR(Of(box, EBox::Bottom).width(), 7, 1e-4);
  EXPECT_NEAR(Of(box, EBox::Top).width(), 7, 1e-4);
  EXPECT_NEAR(box->transform()->position().x, left + 0.5f, 1e-4);
  // The padding, a corner, the edge and the other corner add up to 0.5 + 1 + 7 + 1 = 9.5.
  EXPECT_NEAR(Of(box, EBox::TopRight).max.x, left + 9.5f, 1e-4);
  // The resolution is static state, so it is put back for the tests that follow.
  Engine::Screen::SetResolution(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
}

TEST_F(NineBoxTest, WithoutACameraItKeepsItsNaturalWidth) {
  NineBox* box = Frame({4, 0, 0});
  // The flag alone has no effect while MainCam is null.
  box->ExtendToScreenWidth = true;
  runtime.RunFrames(1);
  EXPECT_FLOAT_EQ(Of(box, EBox::Bottom).width(), 1);
  EXPECT_FLOAT_EQ(box->transform()->position().x, 4);
}

TEST_F(NineBoxTest, AMissingPieceIsSkippedAndLogged) {
  NineBox* box = Frame({0, 0, 0});
  box->Center = nullptr;
  box->Top = nullptr;
  // Stretching is switched on so that the step dividing by an edge's width is reached with Top
  // missing.
  box->ExtendToScreenWidth = true;
  box->MainCam = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
  runtime.RunFrames(1);
  EXPECT_TRUE(log.Has("NineBox: no sprite for Center", Engine::LogType::Warning));
  EXPECT_TRUE(log.Has("NineBox: no sprite for Top", Engine::LogType::Warning));
  const Engine::Vector3 scale = box->pieces[static_cast<size_t>(EBox::Center)]->transform()->localScale();
  // The centre is skipped by the scaling step, so no division result ends up in its scale.
  EXPECT_TRUE(std::isfinite(scale.x) && std::isfinite(scale.y));
  // Bottom is still there and keeps the two lower corners apart.
  EXPECT_GT(Of(box, EBox::BottomRight).min.x, Of(box, EBox::BottomLeft).max.x);
}

TEST(HomeBGLogoPlacementTest, LogoHeightFollowsTheAspect) {
  struct Case {
    int32_t w, h;
    float y;
  };
  // The first and last cases sit exactly on the limits 0.5 and 0.7 and show that both are
  // inclusive; 1536 x 2048 is 0.75 and falls past them.
  for (const Case c : {Case{1080, 2160, -280}, Case{1080, 1920, -200}, Case{1536, 2048, -160}, Case{700, 1000, -200}}) {
    EXPECT_EQ(HomeBGLogoPlacement::LogoY(c.w, c.h), c.y) << c.w << "x" << c.h;
  }
}

}  // namespace
