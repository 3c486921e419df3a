#include <gtest/gtest.h>

#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/ui/UiTestSupport.h"

namespace Engine {
namespace {

using Testing::UiTest;

// Lower-left corner and size in the parent's space, measured from the parent's lower-left.
Rect InParent(const RectTransform* rt) {
  const auto* parent = dynamic_cast<const RectTransform*>(rt->parent());
  const Rect p = parent->rect();
  const Rect r = rt->rect();
  const Vector3 pos = rt->localPosition();
  return {pos.x + r.x - p.x, pos.y + r.y - p.y, r.width, r.height};
}

void ExpectRect(const Rect& a, const Rect& e) {
  EXPECT_NEAR(a.x, e.x, 1e-3f);
  EXPECT_NEAR(a.y, e.y, 1e-3f);
  EXPECT_NEAR(a.width, e.width, 1e-3f);
  EXPECT_NEAR(a.height, e.height, 1e-3f);
}

class LayoutTest : public UiTest {
 protected:
  RectTransform* Panel(Vector2 size) { return Box(MakeCanvas()->transform(), "Panel", {0, 0}, size); }
  static LayoutElement* Element(RectTransform* rt, float minW, float prefW, float flexW) {
    auto* e = rt->gameObject()->AddComponent<LayoutElement>();
    e->SetMinWidth(minW);
    e->SetPreferredWidth(prefW);
    e->SetFlexibleWidth(flexW);
    return e;
  }
};

TEST_F(LayoutTest, HorizontalGroupSharesWidthByPreferredAndFlexibleSizes) {
  RectTransform* panel = Panel({600, 100});
  auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->padding = {10, 10, 5, 5};
  group->spacing = 20;
  group->childForceExpandWidth = false;
  RectTransform* a = CreateUiObject("A", panel);
  RectTransform* b = CreateUiObject("B", panel);
  RectTransform* c = CreateUiObject("C", panel);
  Element(a, 50, 100, -1);
  Element(b, 50, 100, 1);
  Element(c, 50, 100, 3);
  runtime.RunFrames(1);
  // 600 - 20 padding - 40 spacing = 540; preferred 300, the 240 left goes 1:3 to B and C.
  ExpectRect(InParent(a), {10, 5, 100, 90});
  ExpectRect(InParent(b), {130, 5, 160, 90});
  ExpectRect(InParent(c), {310, 5, 280, 90});
  EXPECT_NEAR(group->preferredWidth(), 20 + 300 + 40, 1e-3f);

  // Too narrow for preferred sizes: children go between min and preferred.
  panel->SetSizeDelta({220, 100});  // 220 - 60 = 160 = 3 x min + 10
  runtime.RunFrames(1);
  EXPECT_NEAR(a->rect().width, 50 + 50 * (10.0f / 150.0f), 1e-3f);
}

TEST_F(LayoutTest, VerticalGroupAlignsUncontrolledChildrenAndSkipsIgnoredOnes) {
  RectTransform* panel = Panel({400, 600});
  auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  group->childAlignment = TextAnchor::LowerCenter;
  group->spacing = 10;
  RectTransform* a = Box(panel, "A", {0, 0}, {100, 50});
  RectTransform* ignored = Box(panel, "Ignored", {7, 7}, {10, 10});
  ignored->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  RectTransform* b = Box(panel, "B", {0, 0}, {200, 100});
  RectTransform* hidden = Box(panel, "Hidden", {0, 0}, {300, 300});
  hidden->gameObject()->SetActive(false);
  runtime.RunFrames(1);
  // Content 50 + 10 + 100 = 160 sits at the bottom: A starts 440 from the top.
  ExpectRect(InParent(a), {150, 110, 100, 50});
  ExpectRect(InParent(b), {100, 0, 200, 100});
  EXPECT_EQ(ignored->anchoredPosition(), Vector2(7, 7));
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
  RectTransform* panel = Panel({350, 400});
  auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 20};
  grid->padding = {5, 5, 10, 10};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(CreateUiObject("Cell", panel));
  runtime.RunFrames(1);
  // (350 - 10 + 10) / 110 = 3 columns.
  ExpectRect(InParent(cells[0]), {5, 340, 100, 50});
  ExpectRect(InParent(cells[2]), {225, 340, 100, 50});
  ExpectRect(InParent(cells[3]), {5, 270, 100, 50});

  grid->startCorner = GridLayoutGroup::Corner::UpperRight;
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->childAlignment = TextAnchor::UpperCenter;
  runtime.RunFrames(1);
  // Two columns of 210 centred in 350 - 10 padding: from 5 + 65; the first cell is on the right.
  ExpectRect(InParent(cells[0]), {70 + 110, 340, 100, 50});
  ExpectRect(InParent(cells[1]), {70, 340, 100, 50});
  ExpectRect(InParent(cells[4]), {180, 200, 100, 50});
  EXPECT_NEAR(grid->preferredHeight(), 20 + 3 * 70 - 20, 1e-3f);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsAListAndFollowsWrappedText) {
  RectTransform* panel = Panel({400, 100});
  panel->SetPivot({0.5f, 1.0f});
  auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->childForceExpandHeight = false;
  group->padding = {0, 0, 10, 10};
  auto* fitter = panel->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  auto* text = CreateUiObject("Text", panel)->gameObject()->AddComponent<Text>();
  text->fontSize = 40;
  // 0.55 x 40 = 22 per character: two 8-letter words (370) fit in 400, the third wraps.
  text->text = "aaaaaaaa bbbbbbbb cccccccc";
  auto* fixed = CreateUiObject("Fixed", panel)->gameObject()->AddComponent<LayoutElement>();
  fixed->SetPreferredHeight(30);
  runtime.RunFrames(1);
  EXPECT_NEAR(text->rectTransform()->rect().width, 400, 1e-3f);
  EXPECT_NEAR(text->rectTransform()->rect().height, 2 * 48, 1e-3f);
  EXPECT_NEAR(panel->rect().height, 20 + 96 + 30, 1e-3f);
  // The pivot at the top (placed at the screen's centre) keeps the top edge still as the list grows.
  std::array<Vector3, 4> corners;
  panel->GetWorldCorners(corners);
  EXPECT_NEAR(corners[1].y, 960, 1e-3f);
}

// Two lists side by side: what changes in one lays out that list alone, once, before the frame is
// drawn; a frame with nothing changed lays out nothing.
TEST_F(LayoutTest, AChangeLaysOutOnlyItsBranchAndAQuietFrameNothing) {
  Canvas* canvas = MakeCanvas();
  struct List {
    RectTransform* panel;
    std::vector<LayoutElement*> rows;
    Text* label;
  };
  const auto makeList = [&](const char* name, float x) {
    List list{Box(canvas->transform(), name, {x, 0}, {200, 600}), {}, nullptr};
    auto* group = list.panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    for (int i = 0; i < 3; ++i) {
      list.rows.push_back(CreateUiObject("Row", list.panel)->gameObject()->AddComponent<LayoutElement>());
      list.rows.back()->SetPreferredHeight(50);
    }
    list.label = CreateUiObject("Label", list.panel)->gameObject()->AddComponent<Text>();
    list.label->text = "one";
    return list;
  };
  List left = makeList("Left", -200);
  List right = makeList("Right", 200);
  runtime.RunFrames(1);
  const float labelTop = right.label->rectTransform()->localPosition().y;
  auto laidOut = [last = LayoutRebuilder::laidOutCount()]() mutable {
    const int64_t now = LayoutRebuilder::laidOutCount();
    const int64_t delta = now - last;
    last = now;
    return delta;
  };

  runtime.RunFrames(3);
  EXPECT_EQ(laidOut(), 0);

  // A list is its panel, three rows and a label: five objects.
  right.rows[0]->SetPreferredHeight(80);
  runtime.RunFrames(1);
  EXPECT_EQ(laidOut(), 5);
  EXPECT_NEAR(right.label->rectTransform()->localPosition().y, labelTop - 30, 1e-3f);
  EXPECT_NEAR(left.label->rectTransform()->localPosition().y, labelTop, 1e-3f);

  // A text's new words, a row hidden, and a row and a place changed in one frame: each list once.
  left.label->text = "one two three four five six seven eight nine ten eleven";
  left.rows[1]->gameObject()->SetActive(false);
  right.rows[2]->SetPreferredHeight(10);
  static_cast<RectTransform*>(right.rows[2]->transform())->SetAnchoredPosition({3, 3});
  runtime.RunFrames(1);
  EXPECT_EQ(laidOut(), 4 + 5);
  EXPECT_NEAR(left.rows[2]->transform()->localPosition().y, right.rows[2]->transform()->localPosition().y + 60,
              1e-3f);
  EXPECT_GT(left.label->rectTransform()->rect().height, right.label->rectTransform()->rect().height);
  runtime.RunFrames(1);
  EXPECT_EQ(laidOut(), 0);

  // The screen's size is the canvas's: a new size lays out everything on it.
  Screen::SetResolution(800, 960);
  runtime.RunFrames(1);
  EXPECT_EQ(laidOut(), 1 + 5 + 4);
}

// Without a drawing device nothing is laid out in a frame; what reads the layout (a tap's hit test,
// a picture) brings it up to date first.
TEST_F(LayoutTest, FramesWithoutADeviceLayNothingOutUntilAsked) {
  RectTransform* panel = Panel({200, 600});
  panel->gameObject()->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
  auto* row = CreateUiObject("Row", panel)->gameObject()->AddComponent<LayoutElement>();
  row->SetPreferredHeight(50);
  RectTransform* second = CreateUiObject("Second", panel);
  runtime.RunFrames(1);
  const float top = second->localPosition().y;

  SetGraphicsDevice(nullptr);
  row->SetPreferredHeight(100);
  const int64_t before = LayoutRebuilder::laidOutCount();
  runtime.RunFrames(3);
  EXPECT_EQ(LayoutRebuilder::laidOutCount(), before);
  EXPECT_NEAR(second->localPosition().y, top, 1e-3f);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(LayoutRebuilder::laidOutCount(), before + 3);
  EXPECT_NEAR(second->localPosition().y, top - 50, 1e-3f);
}

}  // namespace
}  // namespace Engine
