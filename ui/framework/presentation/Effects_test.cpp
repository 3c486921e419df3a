/*
 * Runs the effects headless on small inputs and compares the results with numbers worked out by
 * hand. The outline tests build a quad through the shared fixture, pass it to ModifyMesh and read
 * back the vertex stream. The bending test runs frames, while the pool and sprite-scale tests call
 * the code directly. Several checks build on state left by earlier lines of the same test, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/render/ShaderGlobals.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/presentation/AutoStretchSprite.h"
#include "ui/framework/presentation/BendingManager.h"
#include "ui/framework/presentation/EffectsPool.h"
#include "ui/framework/presentation/UIOutline.h"

namespace {

using Harrowind::Effects::UIOutline;
using Harrowind::TQV::AutoStretchSprite;
using Harrowind::TQV::BendingManager;

// Members are built in declaration order, so the runtime exists before the UI object, and rect
// must stay above image and outline, which are added to its game object.
struct OutlineFixture {
  Engine::HeadlessRuntime runtime;
  Engine::RectTransform* rect = Engine::CreateUiObject("Label");
  Engine::Image* image = rect->gameObject()->AddComponent<Engine::Image>();
  UIOutline* outline = rect->gameObject()->AddComponent<UIOutline>();
  Engine::VertexHelper mesh;

  // One quad in the given vertex alpha.
  void Quad(uint8_t alpha) {
    mesh.Clear();
    Engine::Color32 colour{10, 20, 30, alpha};
    mesh.AddQuad({Engine::Vector3{0, 0, 0}, Engine::Vector3{4, 0, 0}, Engine::Vector3{4, 2, 0}, Engine::Vector3{0, 2, 0}},
                 colour);
  }
};

TEST(UIOutline, RepeatsTheQuadBehindItselfAtEachOffset) {
  OutlineFixture f;
  f.outline->SetOutlineSize({2.0f, 3.0f});
  f.outline->SetOutlineColour(Engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
  f.Quad(255);
  // A copy, not a reference: ModifyMesh rewrites the mesh, and the checks below need the untouched
  // positions.
  const std::vector<Engine::UIVertex> own = f.mesh.vertices();
  f.outline->ModifyMesh(f.mesh);
  const auto& v = f.mesh.vertices();
  // Eight copies of 6 vertices plus the 6 originals: 8 * 6 + 6 = 54.
  ASSERT_EQ(v.size(), 54u);
  // The four diagonals come first, then the four straight offsets; vertex i of a copy sits at
  // block * 6 + i.
  const float expected[8][2] = {{2, 3}, {2, -3}, {-2, 3}, {-2, -3}, {2, 0}, {-2, 0}, {0, 3}, {0, -3}};
  for (size_t block = 0; block < 8; ++block) {
    for (size_t i = 0; i < 6; ++i) {
      const Engine::UIVertex& out = v[block * 6 + i];
      EXPECT_FLOAT_EQ(out.position.x - own[i].position.x, expected[block][0]) << block;
      EXPECT_FLOAT_EQ(out.position.y - own[i].position.y, expected[block][1]) << block;
      EXPECT_EQ(out.color, (Engine::Color32{255, 0, 0, 255}));
      EXPECT_FLOAT_EQ(out.uv2[0], UIOutline::OUTLINE_UV_FLAG);
    }
  }
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(v[48 + i].position.x, own[i].position.x) << "own vertices last, unmoved";
    EXPECT_EQ(v[48 + i].color, own[i].color);
    EXPECT_FLOAT_EQ(v[48 + i].uv2[0], 0.0f);
  }

  // Without improveOutline four copies are made rather than eight, so 4 * 6 + 6 = 30.
  f.outline->improveOutline = false;
  f.outline->SetOutlineSize({0.0f, 0.0f});
  f.Quad(255);
  f.outline->ModifyMesh(f.mesh);
  ASSERT_EQ(f.mesh.vertices().size(), 30u);
  EXPECT_FLOAT_EQ(f.mesh.vertices()[0].position.x, own[0].position.x) << "a zero size still makes the copies";

  // An inactive effect leaves the mesh alone.
  f.outline->SetEnabled(false);
  f.Quad(255);
  f.outline->ModifyMesh(f.mesh);
  EXPECT_EQ(f.mesh.vertices().size(), 6u);
}

TEST(UIOutline, OutlineAlphaFollowsTheGraphicsAlpha) {
  OutlineFixture f;
  struct Case {
    float outlineAlpha;
    uint8_t vertexAlpha;
    uint8_t expected;
  };
  // Outline and vertex alpha multiply, and the product is cut down, not rounded: 1 / 255 * 254 is
  // about 0.996 and gives 0.
  for (const Case c : {Case{1.0f, 128, 128}, Case{128.0f / 255.0f, 255, 128}, Case{1.0f / 255.0f, 254, 0}}) {
    f.outline->SetOutlineColour(Engine::Color{0.0f, 0.0f, 0.0f, c.outlineAlpha});
    f.Quad(c.vertexAlpha);
    f.outline->ModifyMesh(f.mesh);
    EXPECT_EQ(f.mesh.vertices()[0].color.a, c.expected) << c.outlineAlpha;
  }
  // The outline alpha is still 1 / 255 from the last case, so 1 is expected; multiplied by the
  // vertex alpha of 1 it would have been 0.
  f.outline->useGraphicAlpha = false;
  f.Quad(1);
  f.outline->ModifyMesh(f.mesh);
  EXPECT_EQ(f.mesh.vertices()[0].color.a, 1) << "the outline's own alpha";
  // Channels round to the nearest, halves to even.
  EXPECT_EQ(Engine::Color32(Engine::Color{0.5f, 2.0f, -1.0f, 1.0f}), (Engine::Color32{128, 255, 0, 255}));
}

TEST(EffectsPool, ReleasingTheSameListTwiceInARowLogsThePoolsError) {
  Harrowind::Utilities::Testing::TestLogCapture log;
  auto* list = Harrowind::Effects::ListPool<int>::Get();
  list->push_back(7);
  Harrowind::Effects::ListPool<int>::Release(list);
  EXPECT_TRUE(list->empty()) << "released lists are emptied";
  EXPECT_FALSE(log.Has("Internal error. Trying to destroy object that is already released to pool.", Engine::LogType::Error));
  Harrowind::Effects::ListPool<int>::Release(list);
  EXPECT_TRUE(log.Has("Internal error. Trying to destroy object that is already released to pool.", Engine::LogType::Error));

  // Null actions are skipped by the pool, so this one exercises the bookkeeping alone: 2 made less
  // 1 free leaves 1 active.
  Harrowind::Effects::EffectsPool<int> pool(nullptr, nullptr);
  int* a = pool.Get();
  pool.Get();
  EXPECT_EQ(pool.countAll(), 2);
  pool.Release(a);
  EXPECT_EQ(pool.countActive(), 1);
  EXPECT_EQ(pool.Get(), a) << "the free one is handed out again";
  EXPECT_EQ(pool.countAll(), 2);
}

TEST(AutoStretchSprite, FillsTheViewWithOrWithoutItsAspect) {
  struct Case {
    Engine::Vector2 view;
    bool keepAspect;
    Engine::Vector3 scale;
  };
  // For the 2 by 1 sprite a free stretch divides view by size, 10 / 2 = 5 and 10 / 1 = 10; with
  // the aspect kept, x is expected at twice the y scale.
  const Case cases[] = {{{10, 5}, false, {5, 5, 1}},
                        {{10, 5}, true, {10, 5, 1}},
                        {{10, 10}, false, {5, 10, 1}},
                        {{10, 10}, true, {20, 10, 1}}};
  for (const Case& c : cases) {
    const Engine::Vector3 s = AutoStretchSprite::StretchScale({2.0f, 1.0f}, c.view, c.keepAspect);
    EXPECT_FLOAT_EQ(s.x, c.scale.x) << c.view.x << "x" << c.view.y << " " << c.keepAspect;
    EXPECT_FLOAT_EQ(s.y, c.scale.y) << c.view.x << "x" << c.view.y << " " << c.keepAspect;
    EXPECT_FLOAT_EQ(s.z, 1.0f);
  }
}

TEST(BendingManager, BendsTargetsOnceFromTheirStartAndPublishesItsValues) {
  // Worked through: 2 - 0.01 * 10 * 10 / 1000 - 0.01 * 5 * 5 = 2 - 0.001 - 0.25 = 1.749.
  EXPECT_NEAR(BendingManager::BentHeight({5.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.0f}, 2.0f, 0.01f, 1.0f), 1.749f, 1e-5f);

  Engine::HeadlessRuntime runtime;
  Engine::Transform* camera = Engine::GameObject::Create("Camera")->transform();
  Engine::Transform* target = Engine::GameObject::Create("Tree")->transform();
  target->SetPosition({5.0f, 0.0f, 10.0f});
  auto* bend = Engine::GameObject::Create("Bending")->AddComponent<BendingManager>();
  bend->worldHeight = 2.0f;
  bend->curveAmount = 0.01f;
  bend->projectCamera = camera;
  bend->targetsToCurve = {target};
  bend->targetOffset = {1.0f, 0.5f, -2.0f};
  runtime.RunFrames(5);
  // The x and z offsets apply once: the target does not drift frame after frame.
  EXPECT_FLOAT_EQ(target->position().x, 6.0f);
  EXPECT_FLOAT_EQ(target->position().z, 8.0f);
  // The bend uses the shifted point, x 6 and z 8, and the y offset of 0.5 is added afterwards,
  // giving about 2.139.
  EXPECT_NEAR(target->position().y, 2.0f - 0.01f * 64.0f / 1000.0f - 0.01f * 36.0f + 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_CURVE"), 0.01f);
  EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_Atmosphere_Density"), 4.0f);
  EXPECT_TRUE(Engine::Shader::IsKeywordEnabled(BendingManager::BENDING_FEATURE));
}

}  // namespace
