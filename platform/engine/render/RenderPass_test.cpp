#include "platform/engine/render/RenderPass.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/render/DrawRegistry.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/UiTestSupport.h"

namespace Engine {
namespace {

using Call = RecordingGraphicsDevice::Call;
using Testing::UiTest;

// A 2D camera: 100 screen pixels per world unit, its position at the screen's centre.
class FakeCamera : public Component, public CameraView {
 public:
  float depth = 0.0f;
  bool overlay = false;
  int32_t mask = -1;
  std::vector<const CameraView*> stack;

  float ViewDepth() const override { return depth; }
  bool IsOverlay() const override { return overlay; }
  int32_t ViewCullingMask() const override { return mask; }
  Vector2 ProjectToScreen(Vector3 world) const override {
    const Vector3 p = transform()->position();
    return {540.0f + (world.x - p.x) * 100.0f, 960.0f + (world.y - p.y) * 100.0f};
  }
  float ScreenPixelsPerWorldUnit() const override { return 100.0f; }
  int32_t OverlayCount() const override { return static_cast<int32_t>(stack.size()); }
  const CameraView* OverlayAt(int32_t i) const override { return stack[static_cast<size_t>(i)]; }

 protected:
  void OnEnable() override { DrawRegistry::AddCamera(this); }
  void OnDisable() override { DrawRegistry::RemoveCamera(this); }
};

// Draws a one-pixel mark whose x names it.
class Mark : public Component, public WorldDrawable {
 public:
  float id = 0;
  int32_t order = 0;
  int32_t SortingLayerValue() const override { return 0; }
  int32_t SortingOrder() const override { return order; }
  int32_t ObjectLayer() const override { return gameObject()->layer; }
  void DrawWorld(GraphicsDevice& device, const CameraView& camera) override {
    device.FillRect({id, camera.ViewDepth(), 1, 1}, Color::white());
  }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Mark>(*this); }

 protected:
  void OnEnable() override { DrawRegistry::AddWorld(this); }
  void OnDisable() override { DrawRegistry::RemoveWorld(this); }
};

class RenderPassTest : public UiTest {
 protected:
  FakeCamera* Camera(const std::string& name, float depth, int32_t mask) {
    auto* c = GameObject::Create(name)->AddComponent<FakeCamera>();
    c->depth = depth;
    c->mask = mask;
    return c;
  }
  Mark* MarkAt(float id, int32_t order, int32_t layer) {
    GameObject* go = GameObject::Create("Mark");
    go->layer = layer;
    auto* m = go->AddComponent<Mark>();
    m->id = id;
    m->order = order;
    return m;
  }
  Canvas* LabelledCanvas(const std::string& name, int32_t order, float id) {
    Canvas* c = MakeCanvas(name, order);
    ImageBox(c->transform(), name, {0, 0}, {100, 100}, Color(id / 100.0f, 0, 0, 1));
    return c;
  }
  // Names of what was drawn, in order: world marks as "w<id>@<camera depth>", canvases by red.
  std::vector<std::string> Drawn() const {
    std::vector<std::string> out;
    for (const Call& c : device.Of(Call::Kind::FillRect)) {
      if (c.rect.width == 1.0f) {
        out.push_back("w" + std::to_string(static_cast<int>(c.rect.x)) + "@" + std::to_string(static_cast<int>(c.rect.y)));
      } else {
        out.push_back("c" + std::to_string(static_cast<int>(c.color.r * 100.0f + 0.5f)));
      }
    }
    return out;
  }
};

TEST_F(RenderPassTest, CamerasInDepthOrderThenCanvasesWithOverlaysLast) {
  FakeCamera* main = Camera("Main", 0, 1 << 0);
  Camera("Back", -5, 1 << 0);
  FakeCamera* fx = Camera("Fx", 99, 1 << 5);
  fx->overlay = true;
  main->stack = {fx};
  MarkAt(1, 5, 0);
  MarkAt(2, -3, 0);
  MarkAt(3, 0, 5);

  Canvas* top = LabelledCanvas("Top", 10, 10);
  LabelledCanvas("Low", -1, 20);
  Canvas* onMain = LabelledCanvas("OnMain", 100, 30);
  onMain->renderMode = RenderMode::ScreenSpaceCamera;
  onMain->worldCamera = main;
  Canvas* onFx = LabelledCanvas("OnFx", -50, 40);
  onFx->renderMode = RenderMode::ScreenSpaceCamera;
  onFx->worldCamera = fx;
  // Nested in Top: one drawn inline, one sorting on its own below every overlay canvas.
  RectTransform* inline_ = CreateUiObject("Inline", top->transform());
  inline_->gameObject()->AddComponent<Canvas>();
  ImageBox(inline_, "Inline", {0, 0}, {10, 10}, Color(0.5f, 0, 0, 1));
  RectTransform* popup = CreateUiObject("Popup", top->transform());
  auto* popupCanvas = popup->gameObject()->AddComponent<Canvas>();
  popupCanvas->overrideSorting = true;
  popupCanvas->sortingOrder = -10;
  ImageBox(popup, "Popup", {0, 0}, {10, 10}, Color(0.6f, 0, 0, 1));

  runtime.RunFrames(1);
  const std::vector<std::string> expected = {"w2@-5", "w1@-5",              // the back camera
                                             "w2@0",  "w1@0",  "c30",       // main, then its canvas
                                             "w3@99", "c40",                // its overlay camera
                                             "c60",   "c20",   "c10", "c50"};  // overlay canvases
  EXPECT_EQ(Drawn(), expected);

  // Camera canvases whose camera no longer draws (main, and with it its overlay) draw as overlays.
  main->gameObject()->SetActive(false);
  runtime.RunFrames(1);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"w2@-5", "w1@-5", "c40", "c60", "c20", "c10", "c50", "c30"}));
}

TEST_F(RenderPassTest, AWorldDrawerIsListedOnceAndACopyOfItOnItsOwn) {
  Camera("Main", 0, -1);
  Mark* first = MarkAt(1, 0, 0);
  DrawRegistry::AddWorld(first);  // listed already
  auto* copy = Object::Instantiate(first->gameObject())->GetComponent<Mark>();
  copy->id = 2;
  copy->order = 1;
  runtime.RunFrames(1);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"w1@0", "w2@0"}));

  first->SetEnabled(false);
  runtime.RunFrames(1);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"w2@0"}));
  DrawRegistry::RemoveWorld(first);  // not listed: nothing changes
  first->SetEnabled(true);
  runtime.RunFrames(1);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"w1@0", "w2@0"}));
}

// A removal leaves a hole that closes later: the list must read in the order of adding at any
// time, with the holes closed by a read or by many removals, and a drawer added again at its end.
TEST_F(RenderPassTest, TheDrawersStayInTheOrderTheyWereAdded) {
  std::vector<Mark*> marks;
  for (int i = 0; i < 300; ++i) marks.push_back(MarkAt(static_cast<float>(i), 0, 0));
  std::vector<Mark*> expected = marks;
  const auto listed = [] {
    std::vector<Mark*> out;
    for (WorldDrawable* d : Detail::RegisteredWorldDrawables())
      if (auto* m = dynamic_cast<Mark*>(d)) out.push_back(m);
    return out;
  };
  const auto remove = [&](Mark* m) {
    m->SetEnabled(false);
    std::erase(expected, m);
  };
  const auto addAgain = [&](Mark* m) {
    m->SetEnabled(true);
    expected.push_back(m);
  };
  remove(marks[5]);
  remove(marks[0]);
  EXPECT_EQ(listed(), expected);  // closed by the read
  for (int i = 10; i < 250; ++i) remove(marks[i]);  // closed twice by their number, some left open
  addAgain(marks[0]);
  addAgain(marks[100]);
  remove(marks[299]);
  EXPECT_EQ(listed(), expected);
  remove(marks[0]);
  addAgain(marks[5]);
  addAgain(marks[0]);
  EXPECT_EQ(listed(), expected);
}

TEST_F(RenderPassTest, CameraCanvasLiesInTheCamerasWorld) {
  FakeCamera* camera = Camera("Main", 0, -1);
  camera->transform()->SetPosition({3, 2, -10});
  Canvas* canvas = LabelledCanvas("Hud", 0, 10);
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  Image* box = ImageBox(canvas->transform(), "Box", {200, 0}, {100, 50});
  runtime.RunFrames(1);
  const Vector3 world = box->transform()->position();
  EXPECT_NEAR(world.x, 3 + 2.0f, 1e-4f);  // 200 screen pixels right of the centre
  EXPECT_NEAR(world.y, 2, 1e-4f);
  const auto shapes = device.Of(Call::Kind::FillRect);
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_NEAR(shapes[1].rect.x, 540 + 200 - 50, 1e-3f);
  EXPECT_NEAR(shapes[1].rect.width, 100, 1e-3f);

  // A tap on it reaches it through the camera's projection.
  auto hits = EventSystem::RaycastAll({740, 960});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject.get(), box->gameObject());
}

}  // namespace
}  // namespace Engine
