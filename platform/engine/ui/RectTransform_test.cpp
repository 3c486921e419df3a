/*
 * Checks the rectangle layout on a live canvas by comparing world corners with values worked out
 * by hand. Without a scaler the canvas is 1080 by 1920 with its lower-left corner at the world
 * origin, so expected rectangles read as plain canvas coordinates. The tests go from a single
 * rectangle to nested children, then to a scaled canvas with screen points, and end with how UI
 * objects are created.
 */
#include "platform/engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/UiTestSupport.h"

namespace Engine {
namespace {

using Testing::UiTest;

// Corners 0 and 2 are the lower-left and upper-right ones, which describe the whole rectangle as
// long as it is not rotated.
Rect WorldRect(const RectTransform* rt) {
  std::array<Vector3, 4> c;
  rt->GetWorldCorners(c);
  return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  Canvas* canvas = MakeCanvas();
  runtime.RunFrames(1);
  ExpectRect(WorldRect(canvas->rectTransform()), {0, 0, 1080, 1920});

  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect expected;
  };
  // Size is the anchor span plus the size delta, and the pivot lands on the anchor point plus the
  // anchored position. The inset case gives 1080 - 40 = 1040 wide and 1920 - 100 = 1820 high,
  // centred at x 20 and y 50. The top bar hangs by its pivot from y = 1920, so it starts at 1720.
  // The off-centre pivot puts the upper-left corner at (540, 960), so the bottom is at 860.
  const Case cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {440, 910, 200, 100}},
      {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
      {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 100}, {-10, -10}, {970, 1810, 100, 100}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -100}, {0, 0}, {20, 50, 1040, 1820}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {0, 0}, {0, 1720, 1080, 200}},
      {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {100, 100}, {0, 0}, {540, 860, 100, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = CreateUiObject(c.name, canvas->transform());
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchored);
    ExpectRect(WorldRect(rt), c.expected);
    // The anchored position is derived from the local position, so this checks the round trip and
    // not a stored value.
    EXPECT_EQ(rt->anchoredPosition(), c.anchored);
  }
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerOnly) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = CreateUiObject("Panel", canvas->transform());
  rt->Stretch();
  rt->SetOffsetMin({20, 30});
  rt->SetOffsetMax({-40, -50});
  ExpectRect(WorldRect(rt), {20, 30, 1020, 1840});
  // Size delta is offsetMax - offsetMin: (-40 - 20, -50 - 30). With the pivot in the middle, the
  // anchored position is offsetMin plus half of that: 20 - 30 = -10 and 30 - 40 = -10.
  EXPECT_EQ(rt->sizeDelta(), Vector2(-60, -80));
  EXPECT_EQ(rt->anchoredPosition(), Vector2(-10, -10));
  EXPECT_EQ(rt->offsetMin(), Vector2(20, 30));
  EXPECT_EQ(rt->offsetMax(), Vector2(-40, -50));
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentChanges) {
  Canvas* canvas = MakeCanvas();
  // Centred on (540, 960), the panel covers x 340 to 740 and y 760 to 1160.
  RectTransform* panel = Box(canvas->transform(), "Panel", {0, 0}, {400, 400});
  RectTransform* corner = CreateUiObject("Corner", panel);
  corner->SetAnchorMin({0, 1});
  corner->SetAnchorMax({0, 1});
  corner->SetPivot({0, 1});
  corner->SetSizeDelta({50, 50});
  corner->SetAnchoredPosition({10, -10});
  RectTransform* fill = CreateUiObject("Fill", panel);
  fill->Stretch();
  // A level further down: below the stretching child its own corner piece follows it; below the
  // fixed-size corner a stretching piece keeps the corner's size.
  RectTransform* fillCorner = CreateUiObject("FillCorner", fill);
  fillCorner->SetAnchorMin({1, 0});
  fillCorner->SetAnchorMax({1, 0});
  fillCorner->SetSizeDelta({20, 20});
  fillCorner->SetAnchoredPosition({-10, 10});
  RectTransform* cornerFill = CreateUiObject("CornerFill", corner);
  cornerFill->Stretch();

  panel->SetSizeDelta({600, 200});
  // The panel now covers x 240 to 840 and y 860 to 1060. The corner's pivot sits at (240 + 10,
  // 1060 - 10), and its 50 units of height hang down from there to y = 1000.
  ExpectRect(WorldRect(corner), {250, 1000, 50, 50});
  EXPECT_EQ(corner->anchoredPosition(), Vector2(10, -10));
  ExpectRect(WorldRect(fill), {240, 860, 600, 200});
  // The anchor is the lower-right corner of the fill, (840, 860). The offset puts the centre at
  // (830, 870), and half of the size 20 is taken off each axis.
  ExpectRect(WorldRect(fillCorner), {820, 860, 20, 20});
  EXPECT_EQ(fillCorner->anchoredPosition(), Vector2(-10, 10));
  ExpectRect(WorldRect(cornerFill), {250, 1000, 50, 50});

  panel->SetPivot({0, 0});  // the panel moves; its children keep their places in it
  // The panel keeps its anchored position (0, 0), so its new pivot, the lower-left corner, moves
  // to the canvas centre (540, 960).
  ExpectRect(WorldRect(fill), {540, 960, 600, 200});

  // Moving the Transform directly (as a tween does) moves the anchored position too.
  panel->SetLocalPosition(panel->localPosition() + Vector3(5, 0, 0));
  EXPECT_EQ(panel->anchoredPosition(), Vector2(5, 0));
}

TEST_F(RectTransformTest, InsetFromParentEdge) {
  Canvas* canvas = MakeCanvas();
  RectTransform* panel = Box(canvas->transform(), "Panel", {0, 0}, {400, 400});
  RectTransform* rt = CreateUiObject("Row", panel);
  // Each call sets one axis and must leave the other alone, so the two together place the row:
  // bottom at 1160 - 20 - 100 = 1040, left at 340 + 30 = 370.
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 100);
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 30, 200);
  ExpectRect(WorldRect(rt), {370, 1040, 200, 100});
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_NEAR(rt->rect().width, 300, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointsAndScaledCanvas) {
  Screen::SetResolution(540, 960);
  Canvas* canvas = MakeCanvas();
  canvas->gameObject()->AddComponent<CanvasScaler>();  // 1080x1920 reference
  runtime.RunFrames(1);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  EXPECT_NEAR(canvas->rectTransform()->rect().width, 1080, 1e-3f);

  RectTransform* box = Box(canvas->transform(), "Box", {100, 0}, {200, 100});
  // At scale 0.5 the centre is at pixel (270 + 50, 480) and the 200 by 100 box covers 100 by 50
  // pixels.
  ExpectRect(WorldRect(box), {270 + 50 - 50, 480 - 25, 100, 50});

  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {320, 480}, nullptr, local));
  EXPECT_EQ(local, Vector2(0, 0));
  // This pixel is (50, 25) from the centre, which is (100, 50) in canvas units: the box's
  // upper-right corner.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {370, 505}, nullptr, local));
  EXPECT_EQ(local, Vector2(100, 50));
  // The right edge is at pixel 370, so the two points lie just on either side of it.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {369, 504}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {372, 480}));
}

// A UI object is made with its RectTransform; it must come out as one made by Create and then
// adding the RectTransform: the same ids, the same place among its siblings, one transform.
TEST_F(RectTransformTest, AUiObjectIsMadeAsCreatingItAndAddingItsRectTransform) {
  // Makes one object each way, one right after the other, and compares them, first under the
  // canvas and then as scene roots.
  Canvas* canvas = MakeCanvas();
  CreateUiObject("Before", canvas->transform());
  for (Transform* parent : {static_cast<Transform*>(canvas->transform()), static_cast<Transform*>(nullptr)}) {
    SCOPED_TRACE(parent != nullptr ? "under a parent" : "a root");
    GameObject* added = GameObject::Create("Added", parent);
    auto* addedRect = added->AddComponent<RectTransform>();
    addedRect->SetLocalPosition(Vector3::zero());
    RectTransform* made = CreateUiObject("Made", parent);
    GameObject* go = made->gameObject();

    // Creating an object and adding its RectTransform takes three ids in all. The object made in
    // one go must start right after them and have the same gap between object and transform.
    EXPECT_EQ(go->GetInstanceID() - added->GetInstanceID(), 3);
    EXPECT_EQ(made->GetInstanceID() - go->GetInstanceID(), addedRect->GetInstanceID() - added->GetInstanceID());
    EXPECT_EQ(go->transform(), made);
    EXPECT_EQ(go->GetComponent<Transform>(), made);
    EXPECT_EQ(go->GetComponent<RectTransform>(), made);
    // The RectTransform is the sole component, so no plain Transform may remain beside it.
    EXPECT_EQ(go->components().size(), 1u);
    EXPECT_EQ(made->parent(), parent);
    EXPECT_EQ(made->localPosition(), addedRect->localPosition());
    EXPECT_EQ(made->localScale(), addedRect->localScale());
    EXPECT_EQ(made->localRotation(), addedRect->localRotation());
    EXPECT_EQ(made->sizeDelta(), addedRect->sizeDelta());
    EXPECT_TRUE(go->activeInHierarchy());
    if (parent != nullptr) {
      // Counting from the end ignores earlier siblings, such as "Before", or the "Next" root left
      // by the first pass.
      const int count = parent->childCount();
      ASSERT_GE(count, 3);
      EXPECT_EQ(parent->GetChild(count - 2), addedRect);
      EXPECT_EQ(parent->GetChild(count - 1), made);
    } else {
      const auto roots = go->scene().GetRootGameObjects();
      ASSERT_GE(roots.size(), 2u);
      EXPECT_EQ(roots[roots.size() - 2], added);
      EXPECT_EQ(roots.back(), go);
    }
    // The next object takes the very next id, so CreateUiObject leaves none used up after its
    // RectTransform.
    EXPECT_EQ(GameObject::Create("Next")->GetInstanceID(), made->GetInstanceID() + 1);
  }
}

}  // namespace
}  // namespace Engine
