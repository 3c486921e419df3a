/*
 * Drives the fitter on a small panel with three children and checks first the targets, then the
 * eased size. Target tests call the layout methods directly and read the fields; easing tests run
 * one frame of a fixed step, which makes the share covered in that frame predictable.
 */
#include "foundation/view/NoJitterContentSizeFitter.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"

namespace {

using Type = NoJitterContentSizeFitter::ContentSizeType;

struct Panel {
  Engine::HeadlessRuntime runtime;
  Engine::RectTransform* root = Engine::CreateUiObject("Panel");
  std::vector<Engine::RectTransform*> children;
  NoJitterContentSizeFitter* fitter = nullptr;

  // The runtime is a member declared before root, so it exists by the time the first UI object is
  // created.
  Panel(Type horizontal, Type vertical, float speed, float step) : runtime(step) {
    root->SetSizeDelta({50.0f, 40.0f});
    for (const char* name : {"A", "B", "C"}) {
      auto* child = Engine::CreateUiObject(name, root);
      child->SetSizeDelta({100.0f, 20.0f});
      children.push_back(child);
    }
    // The panel is inactive while the fitter is added and set up, so that enabling happens with
    // the children and all settings in place.
    root->gameObject()->SetActive(false);
    fitter = root->gameObject()->AddComponent<NoJitterContentSizeFitter>();
    fitter->horizontalFit = horizontal;
    fitter->verticalFit = vertical;
    fitter->lerpSpeed = speed;
    root->gameObject()->SetActive(true);
  }
  // Resizes the children and runs the layout at once, without a frame; the heights stay at 20.
  void Widths(float a, float b, float c) {
    children[0]->SetSizeDelta({a, 20.0f});
    children[1]->SetSizeDelta({b, 20.0f});
    children[2]->SetSizeDelta({c, 20.0f});
    fitter->SetLayoutHorizontal();
  }
};

TEST(NoJitterContentSizeFitter, PreferredSizeSumsTheChildren) {
  Panel preferred(Type::PreferredSize, Type::PreferredSize, 5.0f, 0.1f);
  preferred.fitter->SetLayoutHorizontal();
  EXPECT_FLOAT_EQ(preferred.fitter->targetWidth, 300.0f);
  EXPECT_FLOAT_EQ(preferred.fitter->targetHeight, 60.0f);
}

TEST(NoJitterContentSizeFitter, AlwaysGrowNeverShrinksBack) {
  Panel grow(Type::AlwaysGrow, Type::Unconstrained, 5.0f, 0.1f);
  float targets[3];
  // The rows add up to 300, 200 and 350; the middle one must not lower the target.
  const float sums[3][3] = {{100, 100, 100}, {50, 50, 100}, {100, 100, 150}};
  for (int i = 0; i < 3; ++i) {
    grow.Widths(sums[i][0], sums[i][1], sums[i][2]);
    targets[i] = grow.fitter->targetWidth;
  }
  EXPECT_FLOAT_EQ(targets[0], 300.0f);
  EXPECT_FLOAT_EQ(targets[1], 300.0f);
  EXPECT_FLOAT_EQ(targets[2], 350.0f);
  EXPECT_FLOAT_EQ(grow.fitter->targetHeight, 40.0f);  // unconstrained keeps the current height
}

TEST(NoJitterContentSizeFitter, AlwaysShrinkNeverGrowsBack) {
  Panel shrink(Type::AlwaysShrink, Type::AlwaysShrink, 5.0f, 0.1f);
  shrink.Widths(100, 100, 100);
  // A sum of 600 lies above the smallest one seen, so the target stays at 300.
  shrink.Widths(200, 200, 200);
  EXPECT_FLOAT_EQ(shrink.fitter->targetWidth, 300.0f);
  shrink.Widths(10, 10, 10);
  EXPECT_FLOAT_EQ(shrink.fitter->targetWidth, 30.0f);
}

TEST(NoJitterContentSizeFitter, EasesTowardsTheTarget) {
  {
    Panel p(Type::PreferredSize, Type::PreferredSize, 5.0f, 0.1f);
    // Putting the unknown marker back makes Update return early, whatever enabling has already
    // computed.
    p.fitter->targetWidth = -FLT_MAX;  // right after creation nothing moves
    p.fitter->targetHeight = -FLT_MAX;
    p.runtime.RunFrames(1);
    EXPECT_EQ(p.root->sizeDelta(), Engine::Vector2(50.0f, 40.0f));
    p.fitter->SetLayoutVertical();
    p.runtime.RunFrames(1);  // k = 0.5
    // Halfway from 50 to 300 is 175, and from 40 to 60 is 50.
    EXPECT_NEAR(p.root->sizeDelta().x, 175.0f, 1e-3f);
    EXPECT_NEAR(p.root->sizeDelta().y, 50.0f, 1e-3f);
  }
  {
    Panel p(Type::PreferredSize, Type::PreferredSize, 5.0f, 0.3f);
    p.fitter->SetLayoutHorizontal();
    // 0.3 s at speed 5 would be 1.5, so the target is reached in one frame.
    p.runtime.RunFrames(1);  // k clamped to 1
    EXPECT_EQ(p.root->sizeDelta(), Engine::Vector2(300.0f, 60.0f));
  }
  {
    // At this short step easing would cover only a little; the full size after one frame shows
    // that it is bypassed.
    Panel p(Type::PreferredSize, Type::PreferredSize, NoJitterContentSizeFitter::INSTANT, 0.01f);
    p.fitter->SetLayoutHorizontal();
    p.runtime.RunFrames(1);
    EXPECT_EQ(p.root->sizeDelta(), Engine::Vector2(300.0f, 60.0f));
  }
}

TEST(NoJitterContentSizeFitter, ChildrenAreTakenWhenEnabled) {
  Panel p(Type::PreferredSize, Type::PreferredSize, 5.0f, 0.1f);
  // Added after enabling, so it is missing from the sum until the fitter is enabled again.
  Engine::CreateUiObject("Late", p.root)->SetSizeDelta({1000.0f, 1000.0f});
  p.fitter->SetLayoutHorizontal();
  EXPECT_FLOAT_EQ(p.fitter->targetWidth, 300.0f);
  p.fitter->SetEnabled(false);
  p.fitter->SetEnabled(true);
  p.fitter->SetLayoutHorizontal();
  EXPECT_FLOAT_EQ(p.fitter->targetWidth, 1300.0f);
}

}  // namespace
